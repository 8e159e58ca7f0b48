#include "framework/text/LocalizationSource.hpp"
#include "framework/text/LocalizeTMText.hpp"
#include "framework/text/LocalizeTMTextMesh.hpp"
#include "framework/text/NumberText.hpp"
#include "framework/text/ResourceAsyncLoader.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::framework {
namespace {

using enum SystemLanguage;

/// English and French. A material's shadow is offset by its language and its index.
struct SmallTable final : LocalizationSource {
    SystemLanguage Player = English;
    std::map<SystemLanguage, Font> Fonts{{English, {"English"}}, {French, {"French"}}};
    mutable TextMaterial Material;

    SystemLanguage PlayerLanguage() const override { return Player; }
    std::optional<std::string> FindText(std::string_view key, SystemLanguage language) const override {
        if (!Fonts.contains(language)) return std::nullopt;
        if (key == "OF") return language == French ? "{1} sur {0}" : "{0} of {1}";
        if (key == "NEW") return language == French ? "" : "New {0}";
        return std::nullopt;
    }
    const Font* FindFont(SystemLanguage language) const override { return &Fonts.at(language); }
    const TextMaterial* FindMaterial(SystemLanguage language, int index) const override {
        Material.ShadowOffset = {static_cast<int>(language), index};
        return &Material;
    }
    std::optional<SystemLanguage> LanguageOfFont(const Font& font) const override {
        return font.Face == "French" ? std::optional(French) : std::nullopt;
    }
};

class LocalizedTextTest : public EngineTest {
protected:
    LocalizedTextTest() {
        auto table = std::make_unique<SmallTable>();
        Table = table.get();
        LocalizationSource::Install(std::move(table));
    }

    template <class Text = LocalizeTMText>
    static Text& Make(const char* key, int fontIndex = -1) {
        return SceneObject::Create("Text").Add<Label>("before").Object().Add<Text>(key, fontIndex);
    }

    static void Load(ResourceAsyncLoader::Completion completion) {
        ResourceAsyncLoader::Instance().RegistLoader(Resources::Instance().LoadAsync("font"), std::move(completion));
    }

    SmallTable* Table;
};

TEST_F(LocalizedTextTest, ShownTextsFollowTheLanguageAtOnceNumbersIncludedAndHiddenOnesWhenShown) {
    auto& shown = Make("");
    auto& hidden = Make<LocalizeTMTextMesh>("OF");
    Make("OF").Object().DestroyNow();
    shown.ForceKeyChangeWithFormat("OF", 1300, "five");
    hidden.Object().SetActive(false);
    EXPECT_EQ(shown.TextInst->Text(), "1,300 of five");
    EXPECT_EQ(LocalizeTMText::LocalizeTextList().size(), 1u);

    Table->Player = French;
    LocalizeTMText::LocalizeChanged();
    LocalizeTMTextMesh::LocalizeChanged();
    EXPECT_EQ(shown.TextInst->Text(), "five sur 1 300");
    EXPECT_EQ(shown.TextInst->Typeface->Face, "French");
    EXPECT_EQ(shown.TextInst->Material.ShadowOffset, Vec2(0, 0));
    EXPECT_EQ(hidden.TextInst->Text(), "{0} of {1}");
    hidden.Object().SetActive(true);
    EXPECT_EQ(hidden.TextInst->Text(), "{1} sur {0}");
}

TEST_F(LocalizedTextTest, AnEmptyTextFallsBackToEnglishAndAFailureToNothing) {
    auto& text = Make("");
    text.IsForceLanguage = true;
    text.ForceLanguage = French;
    const auto shows = [&] { return text.TextInst->Text() + " in " + text.TextInst->Typeface->Face; };
    text.ForceKeyChangeWithFormat("NEW", 1);
    EXPECT_EQ(shows(), "New 1 in French");
    text.ForceKeyChangeWithFormat("OF", 1);
    EXPECT_EQ(shows(), " in English");
    text.ForceKeyChange("OF");
    EXPECT_EQ(shows(), "{1} sur {0} in French");
    text.ForceKeyChange("MISSING");
    EXPECT_EQ(shows(), " in English");

    EXPECT_EQ(LocalizeTMText::GetLocalizeText("MISSING"), "");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(LocalizedTextTest, FontsAndMaterialsWaitForThePendingLoads) {
    Load([](const ResourceRequest&) {});
    const Label& keyed = *Make("OF", 2).TextInst;
    Label& keyless = *Make("", 3).TextInst;
    keyless.Typeface = Table->FindFont(French);
    EXPECT_EQ(keyed.Typeface, nullptr);
    Frames(1);
    EXPECT_EQ(keyed.Typeface, Table->FindFont(English));
    EXPECT_EQ(keyed.Material.ShadowOffset, Vec2(10, 2));
    EXPECT_EQ(keyless.Material.ShadowOffset, Vec2(14, 3));
    EXPECT_EQ(keyless.Text(), "before");
}

TEST_F(LocalizedTextTest, EachLoadCompletesOnceEvenIfItFailsOrStartsAnother) {
    int completions = 0;
    Load([](const ResourceRequest&) { throw std::runtime_error("broken"); });
    Load([&](const ResourceRequest&) { Load([&](const ResourceRequest&) { ++completions; }); });
    Frames(1);
    EXPECT_EQ(ResourceAsyncLoader::Instance().AsyncCount(), 1);
    Frames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken"));
}

TEST_F(LocalizedTextTest, TextsWithoutAKeyAreSetInThePlayersFaceNotTheForcedOne) {
    auto& forced = Make("NEW");
    forced.IsForceLanguage = true;
    Table->Player = French;
    forced.ForceKeyChange("NEW");
    EXPECT_EQ(forced.TextInst->Typeface->Face, "English");
    EXPECT_EQ(Resources::Instance().DefaultFont.Face, "French");

    Table->Player = English;
    LocalizeTMText::LocalizeChanged();
    EXPECT_EQ(Resources::Instance().DefaultFont.Face, "English");
}

TEST_F(LocalizedTextTest, NumbersAndCountsAreWrittenInThePlayersLanguage) {
    EXPECT_EQ(NumberText(1300), "1,300");
    EXPECT_EQ(CountText(3), "x3");
    Table->Player = French;
    EXPECT_EQ(NumberText(1300), "1 300");
    EXPECT_EQ(CountText(1300), "x1 300");
}

TEST(CompositeFormatTest, TakesEscapedBracesAndRefusesStrayOnes) {
    EXPECT_EQ(CompositeFormat("{{{1}}} {0}{0}", 7, "{0}"), "{{0}} 77");
    for (const char* bad : {"{", "}", "{}", "{0", "{1}", "{-1}", "}0}", "{99999999999999999999}"}) {
        EXPECT_FALSE(TryCompositeFormat(bad, FormatValues(1))) << bad;
    }
}

}  // namespace
}  // namespace orvalin::framework
