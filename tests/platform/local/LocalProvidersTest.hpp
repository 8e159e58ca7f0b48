#pragma once

#include "engine/render/Camera.hpp"
#include "engine/scene/Input.hpp"
#include "engine/ui/Button.hpp"
#include "platform/local/LocalFaults.hpp"
#include "platform/local/LocalProviders.hpp"
#include "platform/local/ShowingSheets.hpp"
#include "support/ServicesTest.hpp"

namespace orvalin::platform {

/// The services on the local providers, with the pointer and the back key to answer their sheets.
class LocalProvidersTest : public ServicesTest {
protected:
    void BootLocally() {
        Boot();
        InstallLocalProviders();
    }

    static LocalFaults& Faults() { return LocalFaults::Instance(); }

    /// Through the real input path, once the sheet has sprung open.
    void Tap(std::string_view buttonName) {
        RunFor(0.4f);
        std::optional<Vec2> place;
        Scenes::Instance().Root().ForEach<Button>([&](const Button& button) {
            if (button.IsLive() && button.Object().Name == buttonName)
                place = WorldToScreen(button.Object().Position());
        });
        ASSERT_TRUE(place) << buttonName;
        Input::Instance().Post({PointerInput::Kind::Press, *place});
        Input::Instance().Post({PointerInput::Kind::Release, *place});
        Frames(4);
    }

    void PressBack() {
        Input::Instance().Post(Key::Back);
        Frames(1);
        EXPECT_FALSE(Input::Instance().WasPressed(Key::Back)) << "the game must not see it";
        Frames(3);
    }

    std::string DataFile(const std::string& name) { return TextOf(NextEnvironment.DataFolder + "/" + name); }
};

}  // namespace orvalin::platform
