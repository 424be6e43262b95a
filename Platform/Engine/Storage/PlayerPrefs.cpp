#include "Platform/Engine/Storage/PlayerPrefs.h"

#include <cstdlib>
#include <memory>
#include <mutex>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Storage/Internal/PrefsDatabase.h"

namespace Engine {

namespace {

struct Store {
    std::mutex mutex;
    std::unique_ptr<PrefsDatabase> database;  // opened at first use, from the data folder of then
};

Store& TheStore() {
    static auto* store = new Store();  // lives as long as the process, like the engine
    return *store;
}

// Changes held while the file could not be reached get a last try, or a line saying they are lost.
void StoreHeldAtExit() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (store.database) store.database->StoreHeld();
}

// Runs `use` on the open database, under the store's lock.
template <class Use>
auto WithDatabase(Use use) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!store.database) {
        store.database =
            std::make_unique<PrefsDatabase>(std::filesystem::path(Application::DataPath()) / PrefsDatabase::kFileName);
        static const bool atExit = std::atexit(StoreHeldAtExit) == 0;
        (void)atExit;
    }
    return use(*store.database);
}

}  // namespace

bool PlayerPrefs::HasKey(std::string_view key) {
    return WithDatabase([&](PrefsDatabase& db) { return db.Get(key).has_value(); });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const auto value = WithDatabase([&](PrefsDatabase& db) { return db.Get(key); });
    const int* number = value ? std::get_if<int>(&*value) : nullptr;
    return number ? *number : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    WithDatabase([&](PrefsDatabase& db) { db.Set(key, value); });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = WithDatabase([&](PrefsDatabase& db) { return db.Get(key); });
    std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? std::move(*text) : std::string(defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    WithDatabase([&](PrefsDatabase& db) { db.Set(key, std::string(value)); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithDatabase([&](PrefsDatabase& db) { db.Delete(key); });
}

void PlayerPrefs::DeleteAll() {
    WithDatabase([](PrefsDatabase& db) { db.DeleteAll(); });
}

void PlayerPrefs::Save() {}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.database.reset();
}

}  // namespace Engine
