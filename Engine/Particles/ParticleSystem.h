#pragma once

#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/Running.h"

namespace varnel {

VARNEL_DEFINE_ENUM(ParticleStopAction, None, Disable, Destroy)

/// An effect made of emitters, on game time. It never draws on the game's random numbers, and allocates only when
/// first played. Deactivating it removes its particles.
class ParticleSystem : public Running<ParticleSystem> {
public:
    std::vector<ParticleEmitter> emitters;
    /// Seconds of one cycle of emitting.
    float duration = 1;
    bool loops = false;
    bool playsOnEnable = true;
    /// What happens to the object after OnStopped.
    ParticleStopAction stopAction = ParticleStopAction::None;

    /// Raised once emitting has ended and the last particle is gone.
    Event<> OnStopped;

    /// Starts the cycle over; living particles go on.
    void Play();
    /// Emits no more; living particles go on.
    void Stop() { _isEmitting = false; }
    /// From Play until OnStopped.
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void OnLoaded(ContentReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// In the object's space: where the emitter's shape is centred for the next particle.
    [[nodiscard]] virtual Vec3 DrawOrigin(const ParticleEmitter&, RandomSource&) const { return kZero; }
    /// In the world: added to every new particle's velocity.
    [[nodiscard]] virtual Vec3 ExtraVelocity() const { return kZero; }

private:
    friend class ParticleStage;

    struct Particle {
        std::size_t emitter;
        Vec3 position;
        Vec3 velocity;
        float size;
        float life;
        float angle;
        float spin;
        float age = 0;
    };

    void Advance(float seconds);
    void Move(Particle& particle, float seconds) const;
    void Emit(float seconds);
    void Launch(std::size_t emitterIndex, Vec3 worldShift);
    void Finish();
    void Show(std::vector<Billboard>& billboards) const;
    [[nodiscard]] std::size_t Capacity() const;

    std::vector<Particle> _particles;
    RandomSource _random;
    std::optional<Vec3> _lastPosition;
    double _time = 0;
    bool _isEmitting = false;
    bool _isPlaying = false;

    VARNEL_CLASS(ParticleSystem, Component, emitters, duration, loops, playsOnEnable, stopAction, Play, Stop)
};

} // namespace varnel
