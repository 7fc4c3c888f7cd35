#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"
#include "Scripts/Core/Singletons/SceneSingleton.h"

namespace varnel {

/// All kinds look alike.
VARNEL_DEFINE_ENUM(NotificationType, Info, Warning, Error)

/// Short messages for the player that stack up, stay a while and fade, on real time. A stack that would run down the
/// screen lets its oldest go early.
class NotificationManagerUI : public SceneSingleton<NotificationManagerUI> {
public:
    /// An editor-only message is dropped. A manager without a list or a template only logs the message.
    void ShowNotification(std::string_view message, NotificationType type = NotificationType::Info,
                          bool editorOnly = false);
    void ClearAllNotifications();
    void ForceLayoutUpdate() const;

private:
    void Awake() override;
    void AddToast(std::string_view message);
    /// Removes the oldest toasts until there is room for one more.
    void MakeRoom() const;

    Handle<SceneObject> _notificationParent;
    /// Has a UIWithDescription on its root.
    Handle<Template> _notificationTemplate;
    float _notificationDuration = 3;
    float _fadeOutDuration = 0.5f;

    Handle<VerticalLayoutGroup> _layoutGroup;

    VARNEL_CLASS(NotificationManagerUI, Component, _notificationParent, _notificationTemplate, _notificationDuration,
                 _fadeOutDuration)
};

} // namespace varnel
