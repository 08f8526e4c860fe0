/*
 * Turns the wheel and calendar tables from JSON into structs and rejects values that the drawing
 * code could not work with. The Shipped functions load their table on the first call and return
 * the same object afterwards, and the Read overloads run inside that load.
 */
#include "menu/daily/daily_tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/tables/table_readers.h"

namespace ember {

static constexpr int kHeroShardKinds = EnumCount<HeroType>();

static void Read(const Json& json, LuckyItem& item) {
    READ_FIELD(json, item, itemID);
    READ_FIELD(json, item, probality);
    if (item.probality < 0) json["probality"].Fail("expected 0 or more");
}

static void Read(const Json& json, DailyData& day) {
    day.isCoin = json.Get("isCoin", false);
    day.isGem = json.Get("isGem", false);
    // A coin or gem day may leave `otherType` out, and the field then keeps its default.
    if (!day.isCoin && !day.isGem) READ_FIELD(json, day, otherType);
    READ_FIELD(json["drop"], day.drop, icon);
    READ_FIELD(json["drop"], day.drop, value);
    ExpectPositive(json["drop"]["value"]);
}

void Read(const Json& json, LuckyWheelData& wheel) {
    READ_FIELD(json, wheel, luckyItems);
    READ_FIELD(json, wheel, itemProbalities);
    READ_FIELD(json, wheel, maxShard);
    READ_FIELD(json, wheel, timeInSpine);
    READ_FIELD(json, wheel, ease);
    ExpectPositive(json["timeInSpine"]);
    // `GetValueInSpine` falls back on the last sector with a weight above 0, so there has to be
    // one.
    if (std::ranges::none_of(wheel.luckyItems, [](const LuckyItem& item) { return item.probality > 0; }))
        json["luckyItems"].Fail("expected a sector that can be drawn");
    // A weight's index is the star it stands for, so a longer list could draw a star that gear
    // lacks.
    if (wheel.itemProbalities.size() > kGearStars) json["itemProbalities"].Fail("more weights than gear has stars");
    if (wheel.maxShard < 1 || wheel.maxShard > kHeroShardKinds)
        json["maxShard"].Fail(fmt::format("expected 1 to {}", kHeroShardKinds));
}

void Read(const Json& json, DailyGiftData& calendar) {
    // `AfterGifts` wraps at `kCalendarDays`, not at the list's length, so the two must agree.
    calendar.dailyData = ListOfSize<DailyData>(json["dailyData"], kCalendarDays);
}

const LuckyWheelData& ShippedWheel() {
    static const auto wheel = TableSource()("lucky_wheel").As<LuckyWheelData>();
    return wheel;
}

const DailyGiftData& ShippedCalendar() {
    static const auto calendar = TableSource()("daily_gifts").As<DailyGiftData>();
    return calendar;
}

}  // namespace ember
