/*
 * Turns the services file into one AdSettings value. LoadAdSettings reads the fields one by one,
 * and the two Read overloads handle the nested parts: a service, and within it one slot for each
 * kind of ad.
 */
#include "core/services/ad_settings.h"

#include "engine/base/json.h"

namespace ember {

static void Read(const Json& json, AdServiceSettings::Slot& slot) {
    json.AllowOnly({"isOn", "unit", "testUnit"});
    slot.isOn = json.Get<bool>("isOn");
    slot.unit = json.Get<std::string>("unit", "");
    // The unit must be read first, because it is the fallback here: a slot that names no test unit
    // uses its real one in test mode too.
    slot.testUnit = json.Get("testUnit", slot.unit);
}

static void Read(const Json& json, AdServiceSettings& service) {
    READ_FIELD(json, service, key);
    READ_FIELD(json, service, testKey);
    READ_FIELD(json, service, forChildren);
    // Each slot is found under the enum name of its kind, so renaming an AdKind changes the key
    // expected in the file.
    for (const AdKind kind : EnumValues<AdKind>()) Read(json[NameOf(kind)], service.Of(kind));
}

AdSettings LoadAdSettings() {
    const Json json = Json::Load("settings/services.json");
    AdSettings settings;
    READ_FIELD(json, settings, network);
    READ_FIELD(json, settings, mediation);
    READ_FIELD(json, settings, video);
    READ_FIELD(json, settings, isUsingTestAds);
    READ_FIELD(json, settings, underAgeOfConsent);
    READ_FIELD(json, settings, maxAdContent);
    READ_FIELD(json, settings, bannerType);
    READ_FIELD(json, settings, isStartBanner);
    READ_FIELD(json, settings, isAutoShowBannerAfterCloseAds);
    READ_FIELD(json, settings, timeToAutoShow);
    READ_FIELD(json, settings, timeToReshowFull);
    READ_FIELD(json, settings, maxRetryCount);
    READ_FIELD(json, settings, storeHost);
    READ_FIELD(json, settings, applicationId);
    READ_FIELD(json, settings, ID_MORE);
    return settings;
}

}  // namespace ember
