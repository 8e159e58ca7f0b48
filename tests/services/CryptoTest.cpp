#include "services/SettingKeys.hpp"
#include "services/web/Crypto.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::services::Crypto {
namespace {

using CryptoTest = EngineTest;

TEST_F(CryptoTest, MatchesThePublishedDigestAndBase64) {
    EXPECT_EQ(Md5Sum("a"), "0cc175b9c0f1b6a831c399e269772661");
    for (const auto& [plain, encoded] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
        EXPECT_EQ(AsText(FromBase64(encoded)), plain);
    }
    for (const char* broken : {"Zg=", "Z!==", "=="}) EXPECT_THROW(FromBase64(broken), std::runtime_error) << broken;
}

TEST_F(CryptoTest, EncryptsUnderTheConfiguredKeyAlone) {
    EXPECT_THROW(Encrypt("text"), std::runtime_error);

    Settings::Instance().Set(SettingKeys::kEncryptionKey, "secret");
    const std::string madeByOpenSsl = "MDEyMzQ1Njc4OWFiY2RlZt+2V7PsPWDVYMef6K9kaupaJHewqp8U+xaH9vxVPW8o";
    EXPECT_EQ(Decrypt(madeByOpenSsl), "sixteen letters!");
    EXPECT_EQ(Decrypt(Encrypt("벽돌")), "벽돌");
    EXPECT_NE(Encrypt("text"), Encrypt("text"));
    EXPECT_THROW(Decrypt("Zm9v"), std::runtime_error);

    Settings::Instance().Set(SettingKeys::kEncryptionKey, "another");
    EXPECT_THROW(Decrypt(madeByOpenSsl), std::runtime_error);
}

}  // namespace
}  // namespace orvalin::services::Crypto
