/*
 * Runs IsSoftwareDriver over a table of renderer names and GL renderer strings and compares the
 * answers with the expected flag.
 */
#include <gmock/gmock.h>

#include "platform/sdl/SoftwareDriver.hpp"

namespace orvalin::platform {
namespace {

TEST(SoftwareDriverTest, OnlySdlsOwnRendererAndMesasSoftwareDriversDrawInSoftware) {
    struct Case {
        const char* Renderer;
        const char* GlRenderer;
        bool IsSoftware;
    };
    // "opengl" stands here with both answers, so the GL string has to decide: llvmpipe gives true,
    // radeonsi gives false.
    for (const Case& c : {Case{"software", "", true}, Case{"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                          Case{"opengles2", "softpipe", true}, Case{"opengl", "AMD Radeon RX 6600 (radeonsi)", false},
                          Case{"opengl", "NVIDIA GeForce GTX 1650/PCIe/SSE2", false},
                          Case{"opengles2", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false}}) {
        EXPECT_EQ(IsSoftwareDriver(c.Renderer, c.GlRenderer), c.IsSoftware) << c.Renderer << ", " << c.GlRenderer;
    }
}

}  // namespace
}  // namespace orvalin::platform
