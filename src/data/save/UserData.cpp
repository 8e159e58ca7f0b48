#include "data/save/UserData.hpp"

#include <utility>

#include "data/codec/LZ4Envelope.hpp"
#include "data/constant/Save.hpp"
#include "data/save/UserDataHooks.hpp"
#include "data/save/UserSaveFormat.hpp"
#include "data/tables/DataManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Clock.hpp"
#include "engine/io/Device.hpp"
#include "engine/io/Environment.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin::data {

namespace {

struct DataLoaded : Event<> {};

/// Far above what a player can gather: a save of every stage is some tens of kilobytes, and the request sender keeps
/// its queue to some hundreds of kilobytes.
constexpr std::size_t kUserSaveLimit = 4 << 20;
constexpr std::size_t kLocalOnlySaveLimit = 16 << 20;

/// Drops the oldest requests until they make up `excess` bytes, or all of them, and tells whether any went. Requests
/// carry no purchase; the undelivered purchases are never dropped.
bool DropOldestRequests(std::deque<PackedWebAPIRequestQueueItem>& queue, std::size_t excess) {
    std::size_t count = 0;
    for (std::size_t dropped = 0; count < queue.size() && dropped < excess; ++count)
        dropped += PackedEncoding::Encode(queue[count]).size();
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
    if (count > 0) Log::Warning("The local-only save would grow too large: its {} oldest requests are dropped", count);
    return count > 0;
}

SaveContext CurrentContext() {
    const DataManager& tables = DataManager::Instance();
    return {tables.RawBallDataCollection, tables.RawItemDataCollection, Device::Instance().Info().UniqueId,
            Clock::Instance().Today(), tables.StageGroup()};
}

}  // namespace

UserDataHooks& UserDataHooks::Instance() {
    return Singleton<UserDataHooks>();
}

UserData& UserData::Instance() {
    if (UserData* existing = FindSingleton<UserData>()) return *existing;

    // The tables come first, so that they outlive the save. It is registered before it loads, for those who hear of
    // that.
    DataManager::Initialize();
    UserData& created = SingletonStore::Current().Adopt(std::unique_ptr<UserData>(new UserData));
    try {
        created.Load();
    } catch (...) {
        DestroySingleton();
        throw;
    }
    return created;
}

bool UserData::IsInstanceNull() {
    return !FindSingleton<UserData>();
}

void UserData::DestroySingleton() {
    SingletonStore::Current().Drop<UserData>();
}

Event<>& UserData::DataLoadedEvent() {
    return Singleton<DataLoaded>();
}

UserData::UserData()
    : _userFile(Environment::Instance().DataFolder + "/upd", kUserSaveLimit),
      _localOnlyFile(Environment::Instance().DataFolder + "/lod", kLocalOnlySaveLimit) {}

void UserData::Load() {
    const SaveContext context = CurrentContext();
    PackedUserData save;
    if (!_userFile.Load([&](ByteView bytes) { save = DecodeUserSave(bytes, context); })) {
        if (_userFile.WasBroken())
            Log::Error("Broken kRawDataPath data.\nCopy to kBrokenRawDataPath and InitDefaultData.");
        save = CreateUserSave(context);
    }
    Adopt(std::move(save));
}

void UserData::LoadRawDataExternal(ByteView bytes) {
    Adopt(DecodeUserSave(bytes, CurrentContext()));
}

bool UserData::CheckRawCompressDataExternal(ByteView bytes) const {
    try {
        DecodeUserSave(bytes, CurrentContext());
        return true;
    } catch (const DecodeError& error) {
        Log::Error("{}", error.what());
        Log::Error("null == tempRawData");
        return false;
    }
}

void UserData::Adopt(PackedUserData save) {
    ThePackedUserData = std::move(save);
    Watch(Service());
    Watch(Personal());
    for (PackedUserStageInfo& stage : ThePackedUserData.ThePackedUserStageInfo) Watch(stage);
    PropertyChanged();

    // Queues that have not reached the disk yet may hold a paid purchase.
    if (!IsDirtyLocalOnlyData) LoadLocalOnly();
    if (const auto& initialize = UserDataHooks::Instance().InitializeRequestSender) Log::Guard(initialize);
    DataLoadedEvent().Raise();
}

void UserData::Watch(NotifyingRecord& record) {
    record.PropertyChanged = [this] { PropertyChanged(); };
}

void UserData::LoadLocalOnly() {
    if (!_localOnlyFile.Load([this](ByteView bytes) { ThePackedLocalOnlyData = DecodeLocalOnlySave(bytes); })) {
        ThePackedLocalOnlyData = {};
        DirtyLocalOnlyData();
    }
    // Versions 1 and 2 have the same content as ours; one that we don't know keeps its number.
    std::int64_t& version = ThePackedLocalOnlyData.DataVersion;
    if (version != Constant::SaveDataVersion) DirtyLocalOnlyData();
    if (version == 1 || version == 2) version = Constant::SaveDataVersion;
}

Bytes UserData::GetThePackedUserData() const {
    return LZ4Envelope::Encode(ThePackedUserData);
}

void UserData::CheckDirtyUserData() {
    if (_userFile.IsReadyToWrite()) WriteUserData();
}

void UserData::CheckDirtyLocalOnlyData() {
    if (_localOnlyFile.IsReadyToWrite()) WriteLocalOnlyData();
    ReportIfSaved();
}

bool UserData::SaveBeforeQuit() {
    WriteUserData();
    WriteLocalOnlyData();
    ReportIfSaved();
    return IsSaved();
}

void UserData::WriteUserData() {
    if (IsDirtyUserData) IsDirtyUserData = !_userFile.Write(PackedEncoding::Encode(ThePackedUserData));
}

void UserData::WriteLocalOnlyData() {
    // Never ahead of the user save: a delivered purchase may leave the queue's file only once its goods are in the
    // other.
    if (!IsDirtyLocalOnlyData || IsDirtyUserData) return;
    Bytes content = PackedEncoding::Encode(ThePackedLocalOnlyData);
    const std::size_t limit = _localOnlyFile.Limit();
    if (content.size() > limit &&
        DropOldestRequests(ThePackedLocalOnlyData.TheWebAPIRequestQueue.TheQueue, content.size() - limit))
        content = PackedEncoding::Encode(ThePackedLocalOnlyData);
    IsDirtyLocalOnlyData = !_localOnlyFile.Write(content);
}

void UserData::WhenSaved(std::function<void()> action) {
    _whenSaved.Add(std::move(action));
}

void UserData::ReportIfSaved() {
    if (IsSaved()) std::exchange(_whenSaved, {}).Raise();
}

}  // namespace orvalin::data
