#include <gmock/gmock.h>

#include "data/codec/Json.hpp"
#include "services/server/RequestData.hpp"
#include "services/server/ResponseData.hpp"

namespace orvalin::services {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ServerRecordsTest, ScoresTravelAsTextAndGiftsComeBackAsNumbers) {
    EXPECT_THAT(data::Json::Encode(RequestData{.totalscore = "12"}), testing::HasSubstr(R"("totalscore":"12")"));

    const auto reply = data::Json::Decode<ResponseData>(
        R"({"RESDATA":{"gift":[{"seq":4,"name":"gold","count":50}],"muid":"me","result":1,"error":null},"STATUS":true,"CODE":7})");
    EXPECT_THAT(reply, FieldsAre(FieldsAre(ElementsAre(FieldsAre(4, "gold", 50)), "me", 1, ""), true, 7));
}

}  // namespace
}  // namespace orvalin::services
