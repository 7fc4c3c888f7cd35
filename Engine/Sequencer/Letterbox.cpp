/*
 * Sizes two bars from a sequence player's progress event, subscribed only while enabled.
 */
#include "Engine/Sequencer/Letterbox.h"

#include "Engine/UI/Layout/RectTransform.h"

namespace varnel {

VARNEL_REGISTER(Letterbox)

void Letterbox::OnEnable() {
    if (!player) {
        SetProgress(0);
        return;
    }
    player->OnLetterboxProgress.Subscribe(this, &Letterbox::SetProgress);
    // The event is raised only on a change, so the present value is fetched here.
    SetProgress(player->LetterboxProgress());
}

void Letterbox::OnDisable() {
    if (player)
        player->OnLetterboxProgress.Unsubscribe(this);
}

void Letterbox::SetProgress(float progress) {
    for (const Handle<RectTransform>& bar : {top, bottom}) {
        if (!bar)
            continue;
        // Half progress makes a bar of 90 units 45 high.
        bar->size.y = barHeight * progress;
        bar->Owner().SetActive(progress > 0);
    }
}

} // namespace varnel
