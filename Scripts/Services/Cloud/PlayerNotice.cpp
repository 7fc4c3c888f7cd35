/*
 * Looks up the notification manager at the moment of showing, so a text queued by
 * NotifyPlayerLater is dropped if none exists when the queue runs.
 */
#include "Scripts/Services/Cloud/PlayerNotice.h"

#include "Scripts/Core/Startup/UIDefer.h"
#include "Scripts/UI/Overlays/NotificationManagerUI.h"

namespace varnel {

void NotifyPlayer(std::string_view text) {
    if (const Handle<NotificationManagerUI> notifications = NotificationManagerUI::Existing())
        notifications->ShowNotification(text, NotificationType::Info, false);
}

void NotifyPlayerLater(std::string text) {
    UIDefer::Enqueue([text = std::move(text)] { NotifyPlayer(text); });
}

} // namespace varnel
