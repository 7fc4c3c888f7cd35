/*
 * Shows messages as rows under one parent and removes each by a tween that waits, fades and then
 * destroys it. Room is made before a row is added, so the new one is never among those removed. A
 * row's tween refers to the row directly, so whoever destroys a row early must kill its tweens
 * first.
 */
#include "Scripts/UI/Overlays/NotificationManagerUI.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasSystem.h"
#include "Scripts/UI/Rows.h"

namespace varnel {
namespace {

/// As many as stand in the top third of a short screen, where they hide nothing that the player must press.
constexpr std::size_t kMostToasts = 4;

} // namespace

VARNEL_REGISTER(NotificationManagerUI)

void NotificationManagerUI::Awake() {
    SceneSingleton::Awake();
    if (!_notificationParent)
        return;
    _layoutGroup = _notificationParent->GetComponent<VerticalLayoutGroup>();
    if (!_layoutGroup)
        Log::Warning(
            "No vertical layout group found on the notification parent. Layout reordering may not work properly.");
    // Rows left under the parent in the scene are removed, so the list starts empty.
    DestroyRows(*_notificationParent);
}

void NotificationManagerUI::ShowNotification(std::string_view message, NotificationType, bool editorOnly) {
    if (editorOnly)
        return;
    if (_notificationParent && _notificationTemplate)
        AddToast(message);
    Log::Info("Showing notification: {}", message);
}

void NotificationManagerUI::MakeRoom() const {
    std::vector<SceneObject*> standing;
    for (const auto& toast : _notificationParent->Children())
        if (!toast->IsBeingDestroyed())
            standing.push_back(toast.get());
    // With 4 standing, only index 0 satisfies i + 4 <= 4, so the oldest goes and 3 stay beside the
    // new one.
    for (std::size_t i = 0; i + kMostToasts <= standing.size(); ++i) {
        KillTweens(*standing[i]);
        standing[i]->Destroy();
    }
}

void NotificationManagerUI::AddToast(std::string_view message) {
    MakeRoom();
    SceneObject& toast = Instantiate(*_notificationTemplate, _notificationParent);
    if (const Handle<UIWithDescription> row = toast.GetComponent<UIWithDescription>())
        row->SetDescription(message);
    ForceLayoutUpdate();

    auto& group = toast.GetOrAddComponent<CanvasGroup>();
    group.alpha = 1;
    // With the default times a toast is gone after 3 + 0.5 = 3.5 seconds. The manager is held by a
    // handle, as it may be gone by then.
    Tween::Sequence(toast)
        .AppendInterval(_notificationDuration)
        .Append(TweenFade(group, 0, _fadeOutDuration))
        .UseRealTime()
        .OnComplete([&toast, self = Handle(this)] {
            toast.Destroy();
            if (self)
                self->ForceLayoutUpdate();
        });
}

void NotificationManagerUI::ClearAllNotifications() {
    if (_notificationParent) {
        for (const auto& toast : _notificationParent->Children())
            KillTweens(*toast);
        DestroyRows(*_notificationParent);
    }
    ForceLayoutUpdate();
    Log::Info("All notifications cleared");
}

void NotificationManagerUI::ForceLayoutUpdate() const {
    if (_layoutGroup)
        Canvases().Layout();
}

} // namespace varnel
