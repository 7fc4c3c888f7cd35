/*
 * Names the profile's database file and opens the database on the worker thread when a job first
 * needs it.
 */
#include "Engine/Cloud/Backend/CloudBackend.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/World.h"

namespace varnel {

std::filesystem::path CloudBackend::ProfileFile() {
    const std::filesystem::path& folder = World::Options().profileFolder;
    return folder.empty() ? std::filesystem::path() : folder / "cloud.db";
}

void CloudBackend::Post(std::function<void(CloudDatabase*)> job) {
    _worker.Post([this, job = std::move(job)] {
        CloudDatabase* database = nullptr;
        try {
            database = &Database();
        } catch (const std::exception& error) {
            Log::Warning("The cloud database is out of reach: {}", error.what());
        }
        // Outside the try, so an exception from the job itself goes to the WorkerThread's handler.
        job(database);
    });
}

CloudDatabase& CloudBackend::Database() {
    // If opening throws, the optional stays empty and the next call tries again.
    if (!_database)
        _database.emplace(_file);
    return *_database;
}

} // namespace varnel
