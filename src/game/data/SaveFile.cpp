/*
 * Turns a save into the bytes of its file and back. Writing adds the claim marks to the record's
 * JSON as one further member and wraps the text as an NRBF string; reading takes record and marks
 * in together, then splits them for the caller.
 */
#include "game/data/SaveFile.h"

#include "platform/files/RecordFile.h"

namespace game {

using namespace platform;

namespace {

constexpr const char* kMarksMember = "claimMarks";

/// The file's text, read as the record with its marks after it.
struct SaveImage : GameData {
    std::optional<ClaimMarks> marks;

    void Fields(auto& field) {
        GameData::Fields(field);
        field(kMarksMember, marks);
    }
};

/// The record, with its marks given to `marks` if asked for.
GameData TakeApart(SaveImage&& image, std::optional<ClaimMarks>* marks) {
    if (marks) *marks = std::move(image.marks);
    // The cast moves out the record's part alone; the marks have been handled by then.
    return std::move(static_cast<GameData&>(image));
}

}  // namespace

std::string EncodeSave(const GameData& save, const ClaimMarks* marks) {
    Json json = ToJson(save);
    if (marks) json[kMarksMember] = ToJson(*marks);
    return EncodeNrbfString(DumpJson(json));
}

GameData DecodeSave(std::string_view bytes, std::optional<ClaimMarks>* marks) {
    return TakeApart(DecodeRecord<SaveImage>(bytes), marks);
}

std::optional<GameData> ReadSaveFile(const std::filesystem::path& path, std::filesystem::path* keptAs,
                                     std::optional<ClaimMarks>* marks) {
    std::optional<SaveImage> image = LoadRecordFile<SaveImage>(path, keptAs);
    if (!image) return std::nullopt;
    return TakeApart(std::move(*image), marks);
}

// Goes without marks, so reading such a file back leaves `marks` empty.
bool WriteSaveFile(const std::filesystem::path& path, const GameData& save) {
    return WriteFile(path, EncodeSave(save));
}

}  // namespace game
