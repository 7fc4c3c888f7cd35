#pragma once

#include "Engine/Cloud/Backend/CloudCompletions.h"
#include "Engine/Cloud/Backend/CloudDatabase.h"
#include "Engine/Cloud/Backend/CloudResult.h"
#include "Engine/Cloud/Backend/FaultPlan.h"
#include "Engine/Cloud/Backend/WorkerThread.h"

#include <filesystem>
#include <optional>

namespace varnel {

/// One connection to the local stand-in's database and the thread that alone uses it. Each service has its own, so
/// that a slow call of one never holds up another.
class CloudBackend {
public:
    /// "cloud.db" in the profile folder; empty (in memory) in a world without a profile.
    [[nodiscard]] static std::filesystem::path ProfileFile();

    explicit CloudBackend(std::filesystem::path file) : _file(std::move(file)) {}

    /// Runs `call` on the worker with the database, opened on first use, and delivers what it returns through
    /// `deliver` on the main thread. `faults` decides first what becomes of the call: a failure or cancellation
    /// skips it. A call that throws fails with the error's text; one that sets its int holds its answer back by
    /// that many more frames.
    template <class R>
    void Run(FaultPlan& faults, std::string operation, std::function<R(CloudDatabase&, int&)> call,
             std::function<void(R)> deliver) {
        Completions().Run(_worker, Delivery::Repeatable,
                          [this, &faults, operation = std::move(operation), call = std::move(call),
                           deliver = std::move(deliver)](CloudCompletions::Answer& answer) mutable {
                              int extraFrames = 0;
                              R result = Attempt<R>(faults, operation, call, extraFrames);
                              answer.Set(
                                  [deliver = std::move(deliver), result = std::move(result)]() mutable {
                                      if (deliver)
                                          deliver(std::move(result));
                                  },
                                  extraFrames);
                          });
    }

    /// For work on the worker that needs no answer, or waits for one itself. `job` gets null, after a warning, when
    /// the database cannot open.
    void Post(std::function<void(CloudDatabase*)> job);

private:
    template <class R>
    R Attempt(FaultPlan& faults, const std::string& operation, const std::function<R(CloudDatabase&, int&)>& call,
              int& extraFrames) {
        if (const std::optional<Fault> fault = faults.Next(operation)) {
            if (fault->kind == FaultKind::Fail)
                return R(CloudOutcome::Failure(std::string(FaultPlan::kInjectedFault)));
            if (fault->kind == FaultKind::Cancel)
                return R(CloudOutcome::Cancellation());
            extraFrames = fault->frames;
        }
        try {
            return call(Database(), extraFrames);
        } catch (const std::exception& error) {
            return R(CloudOutcome::Failure(error.what()));
        }
    }

    CloudDatabase& Database();

    std::filesystem::path _file;
    std::optional<CloudDatabase> _database; // Only the worker touches it.
    WorkerThread _worker;                   // Last, so that it ends first.
};

} // namespace varnel
