/*
 * Lays the field out again for each fight and each next campaign level, and hides it for the main
 * menu. `OnStart` registers the listeners, and `OnLoadNewGame` takes the distances and the gates
 * from the measures of the mode.
 */
#include "battle/field/back_ground_controller.h"

#include "battle/field/field.h"
#include "battle/field/land.h"
#include "battle/field/land_view.h"
#include "battle/fighter/fight.h"
#include "core/events/event_bus.h"
#include "core/screen/resolution.h"
#include "engine/render/stage.h"

namespace ember {

void BackGroundController::OnStart() {
    ins = this;
    OnEveryFightLoad(*this, [this](GameMode mode) { OnLoadNewGame(mode); });
    RegisterListener<EventID::OnNextLevelCampaign>(this, [this] { OnLoadNewGame(GameMode::CampaignMode); });
    RegisterListener<EventID::OnShowMainMenu>(this, [this] { object.Hide(); });
}

void BackGroundController::OnLoadNewGame(GameMode mode) {
    const FieldMeasures measures = MeasuresOf(mode);
    Resolution::Ins->SetCamSize(measures.cameraSize);
    // Enemy projectiles work out their outer limits from this value, so it must change with the
    // field.
    Resolution::Ins->maxSizeX = measures.playableX;

    const Land* home = Fight::ins->Controller().HomeLand();
    // A fight whose controller names no home land gets a random one.
    land->Show(home ? *home : Rng().Pick(AllLands()));
    land->object.SetLocalScale(measures.landScale);
    leftWall->SetLocalPosition({-measures.wallX, 0});
    rightWall->SetLocalPosition({measures.wallX, 0});
    gate1->SetActive(measures.gates);
    gate2->SetActive(measures.gates);
    // Needed after a visit to the main menu, whose listener hid the whole object.
    object.Show();
    // Whatever a fight or its result panel may show. The land needs no mention: the first frame draws it.
    PreloadAtlases({"battle/", "bodies/", "bosses/", "effects/", "enemies/", "heroes/", "items/", "lands/gate",
                    "mastery/", "modes/defense", "modes/results", "ui/frames", "ui/icons"});
}

}  // namespace ember
