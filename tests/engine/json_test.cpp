/*
 * Checks the wording of the errors that reading JSON raises, by pairing reads that must throw
 * FatalError with a piece of the expected message; most of them go through one shared row, so
 * their messages must carry the path rows[1] down to it.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>

#include "engine/base/ease.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

TEST(Json, ErrorsNameTheFileAndTheField) {
    const Json row =
        Json::Parse(R"({"rows": [{}, {"hp": "many", "n": 1.5, "big": 1e12, "ease": "Wobble"}]})", "t.json")["rows"][1];
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { row.Get<float>("hp"); }, "t.json: rows[1].hp: expected a number"},
        {[&] { row.Get("n", 0); }, "rows[1].n: expected a whole number"},
        {[&] { row.Get<int>("big"); }, "rows[1].big: the number is too large"},
        {[&] { row.Get<Ease>("ease"); }, "rows[1].ease: unknown name \"Wobble\""},
        {[&] { row.Get<Color>("tint"); }, "rows[1]: the field \"tint\" is missing"},
        {[&] {
             // Every field of the row but ease is listed, so ease is the one reported.
             row.AllowOnly({"hp", "n", "big"});
         },
         "rows[1].ease: unknown field"},
        {[] { Json::Parse("{\n\"a\": }", "cut.json"); }, "cut.json: parse error at line 2"},
    };
    for (const auto& [read, message] : cases) {
        EXPECT_THAT(read, testing::ThrowsMessage<FatalError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace ember
