/*
 * Runs all particle effects from one stage, which advances them in the presentation phase and
 * hands their particles over when billboards are collected. An advance moves the living particles,
 * removes the expired ones and then emits what came due, so a new particle first moves on the next
 * advance. Play reserves the particle buffer, and launching stops at its capacity, so the buffer
 * does not grow while an effect runs. Once emitting has ended and no particle is left, the stage
 * finishes the system, which raises OnStopped and then applies the stop action.
 */
#include "Engine/Particles/ParticleSystem.h"

#include "Engine/Loop/Time.h"

namespace varnel {
namespace {

// Caps one system's buffer whatever its emitters ask for; launches beyond it are dropped.
constexpr float kMostParticles = 4096;
/// Room for an effect that is played again while its earlier particles still live.
constexpr float kOverlappingPlays = 3;

float Draw(Vec2 range, RandomSource& random) {
    return random.Range(range.x, range.y);
}

/// How many of the moments first, first + period, ... lie before `time`.
double MomentsBefore(double time, double first, double period) {
    // Rounding up leaves a moment exactly at `time` for the next step: with first 0 and period 0.5
    // this gives 2 at time 1, and 3 at time 1.2.
    return time > first ? std::ceil((time - first) / period) : 0;
}

} // namespace

/// Moves and shows all running particle systems.
class ParticleStage : public Object {
public:
    ParticleStage() {
        World::On(Phase::Presentation).Subscribe(this, &ParticleStage::Advance);
        Service<Billboards>().OnCollect.Subscribe(this, &ParticleStage::Show);
    }

    // Each Play seeds its system's own generator from here.
    RandomSource seeds;

private:
    void Advance() {
        for (ParticleSystem* system : ParticleSystem::All()) {
            if (!system->_isPlaying)
                continue;
            system->Advance(Time::Delta());
            if (!system->_isEmitting && system->_particles.empty())
                _finished.emplace_back(system);
        }
        // Apart from the loop above, because finishing may switch systems on and off.
        for (const Handle<ParticleSystem>& system : _finished)
            if (system && system->_isPlaying && !system->_isEmitting)
                system->Finish();
        _finished.clear();
    }

    void Show(std::vector<Billboard>& billboards) {
        // A system that is not playing holds no particles, so it needs no check here.
        for (const ParticleSystem* system : ParticleSystem::All())
            system->Show(billboards);
    }

    // Handles, tested before use, because finishing one system may destroy another.
    std::vector<Handle<ParticleSystem>> _finished;
};

VARNEL_REGISTER(ParticleSystem)

void ParticleSystem::Play() {
    // Must come before any launch, since Launch takes the capacity as its limit. Living particles
    // survive, and a replay with unchanged emitters finds the room already there.
    _particles.reserve(Capacity());
    _random = RandomSource(Service<ParticleStage>().seeds.Bits());
    // Forgets where an earlier play ended, or the first step would spread particles along the way
    // from there.
    _lastPosition.reset();
    _time = 0;
    _isEmitting = _isPlaying = true;
}

void ParticleSystem::OnLoaded(ContentReader& reader) {
    // Capacity and the burst count both divide by the duration, so it must not stay at zero.
    if (duration <= 0) {
        reader.Error("duration", "must be more than 0");
        duration = 1;
    }
    // A delay equal to the duration is refused too: without looping, time stops at the duration,
    // and a burst due exactly then would never count as past.
    if (std::ranges::any_of(emitters, [&](const ParticleEmitter& emitter) { return emitter.delay >= duration; }))
        reader.Error("emitters", "a delay must be shorter than the duration");
}

void ParticleSystem::OnEnable() {
    Running::OnEnable();
    if (playsOnEnable)
        Play();
}

// Ends the play without Finish, so OnStopped is not raised and no stop action runs.
void ParticleSystem::OnDisable() {
    Running::OnDisable();
    _particles.clear();
    _isEmitting = _isPlaying = false;
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : _particles)
        Move(particle, seconds);
    // Goes before Emit, so that expired particles make room under the capacity for new ones.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_isEmitting && seconds > 0)
        Emit(seconds);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const ParticleEmitter& emitter = emitters[particle.emitter];
    // Dividing by the drag term slows a particle without ever reversing it, however long the step:
    // a drag of 2 over half a second halves the speed.
    particle.velocity = (particle.velocity + kDown * emitter.gravity * seconds) / (1 + emitter.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::Emit(float seconds) {
    const double from = _time;
    // A single cycle is cut off at the duration, and the step that reaches it still launches what
    // is due. A looping system's time is not wrapped, so its bursts recur at delay, delay +
    // duration and so on.
    _time = loops ? _time + seconds : std::min<double>(_time + seconds, duration);
    _isEmitting = loops || _time < duration;
    const Vec3 backwards = _lastPosition.value_or(Owner().Position()) - Owner().Position();
    _lastPosition = Owner().Position();

    for (std::size_t i = 0; i < emitters.size(); ++i) {
        const ParticleEmitter& emitter = emitters[i];
        // Subtracting two counts taken from the start carries fractions over between steps: at 10
        // a second without delay, steps ending at 0.04, 0.08 and 0.12 launch 1, 0 and 1.
        const auto due = [&](double period) {
            return static_cast<int>(MomentsBefore(_time, emitter.delay, period) -
                                    MomentsBefore(from, emitter.delay, period));
        };
        for (int left = emitter.burst * due(duration); left > 0; --left)
            Launch(i, kZero);
        // Spread over the way since the last frame, so that a fast object leaves a trail and not clumps.
        for (int left = emitter.rate > 0 ? due(1.0 / emitter.rate) : 0; left > 0; --left)
            Launch(i, backwards * _random.Value());
    }
}

void ParticleSystem::Launch(std::size_t emitterIndex, Vec3 worldShift) {
    if (_particles.size() == _particles.capacity())
        return;
    const ParticleEmitter& emitter = emitters[emitterIndex];
    const Transform& world = Owner().WorldTransform();
    const Ray start = emitter.DrawStart(_random);
    Particle particle{.emitter = emitterIndex,
                      .position = start.origin + DrawOrigin(emitter, _random),
                      .velocity = start.direction * Draw(emitter.speed, _random),
                      .size = Draw(emitter.size, _random),
                      .life = Draw(emitter.life, _random),
                      .angle = emitter.spin != 0 ? _random.Range(0, kFullTurn) : 0,
                      .spin = _random.Range(-emitter.spin, emitter.spin)};
    // Local particles stay in the object's space until Show transforms them, so the extra
    // velocity, given in the world, is rotated back. The others are placed in the world once,
    // here, and only they take the trail shift.
    if (emitter.isLocal) {
        particle.velocity += Inverse(world.rotation) * ExtraVelocity();
    } else {
        particle.position = world.TransformPoint(particle.position) + worldShift;
        particle.velocity = world.rotation * (world.scale * particle.velocity) + ExtraVelocity();
    }
    _particles.push_back(particle);
}

void ParticleSystem::Finish() {
    // Cleared before the event, so that the check after it can tell whether a listener called
    // Play.
    _isPlaying = false;
    OnStopped.RaiseGuarded();
    if (_isPlaying) // A listener has played it again.
        return;
    if (stopAction == ParticleStopAction::Disable)
        Owner().SetActive(false);
    else if (stopAction == ParticleStopAction::Destroy)
        Owner().Destroy();
}

void ParticleSystem::Show(std::vector<Billboard>& billboards) const {
    const Transform& world = Owner().WorldTransform();
    for (const Particle& particle : _particles) {
        const ParticleEmitter& emitter = emitters[particle.emitter];
        const float progress = Progress(particle.age, particle.life);
        const float size = particle.size * emitter.sizeOverLife.Evaluate(progress) * world.scale.x;
        const Vec3 velocity = emitter.isLocal ? world.rotation * (world.scale * particle.velocity) : particle.velocity;
        billboards.push_back({.position = emitter.isLocal ? world.TransformPoint(particle.position) : particle.position,
                              .size = {size, size + Length(velocity) * emitter.stretch},
                              .color = emitter.color.Evaluate(progress),
                              .shape = emitter.shape,
                              .rotation = particle.angle,
                              .axis = emitter.stretch > 0 ? Normalized(velocity) : kZero,
                              .normal = emitter.isFlat ? kUp : kZero,
                              .emission = emitter.glow,
                              .isAdditive = emitter.isAdditive,
                              .isOutlined = emitter.isOutlined});
    }
}

std::size_t ParticleSystem::Capacity() const {
    float count = 0;
    for (const ParticleEmitter& emitter : emitters) {
        // The longest frame is added because a particle is removed only at the first advance after
        // its life has run out.
        const float life = std::max(emitter.life.x, emitter.life.y) + static_cast<float>(Clock::kLongestFrame);
        // Leaving that extra frame aside, rate 10, life 2, burst 5 and duration 1 need 10 * 2 + 1
        // + 5 * (3 + 2) = 46.
        count += emitter.rate * life + 1 + static_cast<float>(emitter.burst) * (kOverlappingPlays + life / duration);
    }
    return static_cast<std::size_t>(Clamp(count, 0, kMostParticles));
}

} // namespace varnel
