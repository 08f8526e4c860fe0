#pragma once

#include "core/screen/widgets.h"

namespace ember {

class QuestItemUI;

/// The quest page. Shown or not, it counts what the player does towards today's quests, and keeps the number that
/// can be claimed on the home page's badge.
class DailyQuestController final : public Component {
public:
    static inline Ref<DailyQuestController> ins;

    DailyQuestController(Layout& content, Badge& notiObj);

    /// Brings the badge, and the cards if they are showing, up to date with the save.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void OnDisable() override;

private:
    void ShowPopup();
    void ShowNotification();

    Layout& content_;
    Badge& notiObj_;
    std::vector<Ref<QuestItemUI>> items_;
};

void BuildDailyQuestPage(Object& page);

}  // namespace ember
