/*
 * Decodes pictures into tightly packed RGBA bitmaps, halves them and writes them out as PNG. A
 * picture can be decoded before it is needed: `DecodeAhead` starts a detached thread and files its
 * future under the path, and `DecodeImageFile` takes that future out and waits for it, or decodes
 * on the calling thread where there is none. Both ways end in `DecodeImage`. The map of futures is
 * what callers share, and a mutex guards it.
 */
#include "platform/media/Bitmap.h"

#include <SDL_image.h>

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "platform/files/Files.h"

namespace platform {
namespace {

constexpr int kMaxSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

int RowBytes(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Rgba));
}

/// The pictures that `DecodeAhead` is decoding or has decoded, until they are taken.
class AheadOfTime {
public:
    /// On a thread of SDL's, which frees what SDL keeps for the thread, such as its last error, when it ends.
    void Start(const std::filesystem::path& file) {
        const std::scoped_lock lock(mutex);
        // A file already started and not yet taken is left alone, so asking twice costs one
        // decode. The path must match as written, since it is the key.
        if (started.contains(file)) return;
        auto job = std::make_unique<Job>(Job{.file = file});
        std::future<std::optional<Bitmap>> result = job->result.get_future();
        SDL_Thread* thread = SDL_CreateThread(Run, "decode ahead", job.get());
        if (!thread) return;  // Then it is decoded when it is asked for.
        // From here the thread owns the job and may already have deleted it. Releasing only
        // forgets the pointer, and the future was fetched beforehand, so the job is not touched
        // again.
        static_cast<void>(job.release());
        SDL_DetachThread(thread);
        started.emplace(file, std::move(result));
    }

    std::optional<std::future<std::optional<Bitmap>>> Take(const std::filesystem::path& file) {
        const std::scoped_lock lock(mutex);
        // The entry leaves the map, since a future gives its result only once. The wait happens in
        // the caller, after the lock is gone, so a slow picture does not hold up others.
        auto entry = started.extract(file);
        if (entry.empty()) return std::nullopt;
        return std::move(entry.mapped());
    }

    static std::optional<Bitmap> Decode(const std::filesystem::path& file) {
        return DecodeImage(ReadFile(file).value_or(""));
    }

private:
    struct Job {
        std::filesystem::path file;
        std::promise<std::optional<Bitmap>> result;
    };

    static int Run(void* data) {
        const std::unique_ptr<Job> job(static_cast<Job*>(data));
        job->result.set_value(Decode(job->file));
        return 0;
    }

    std::mutex mutex;
    std::map<std::filesystem::path, std::future<std::optional<Bitmap>>> started;
};

AheadOfTime& Ahead() {
    static AheadOfTime ahead;
    return ahead;
}

}  // namespace

Bitmap Bitmap::Halved() const {
    // Odd sides round up: a width of 5 gives 3 columns, and the last one reads column 4 twice, as
    // `right` would fall outside. Rows do the same through `std::min`.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Rgba* upper = &At(0, 2 * y);
        const Rgba* lower = &At(0, std::min(2 * y + 1, height - 1));
        Rgba* row = &half.At(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = left + 1 < width ? left + 1 : left;
            const auto mean = [&](std::uint8_t Rgba::*c) {
                // The sum is taken as int, so four times 255 fits; the division rounds down.
                return static_cast<std::uint8_t>((upper[left].*c + upper[right].*c + lower[left].*c + lower[right].*c) /
                                                 4);
            };
            row[x] = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    // The 1 makes SDL_image close the reader, also on failure. The bytes are only borrowed while
    // this call runs.
    Surface image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (!image || image->w > kMaxSide || image->h > kMaxSide) return std::nullopt;
    if (image->format->format != SDL_PIXELFORMAT_RGBA32) {
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!image) return std::nullopt;
    }
    Bitmap bitmap(image->w, image->h);
    // Rows of a surface may be padded to its pitch, while the bitmap has none, so the copy goes
    // through both row lengths.
    SDL_ConvertPixels(image->w, image->h, SDL_PIXELFORMAT_RGBA32, image->pixels, image->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), RowBytes(bitmap));
    return bitmap;
}

std::optional<Bitmap> DecodeImageFile(const std::filesystem::path& file) {
    if (auto started = Ahead().Take(file)) return started->get();
    return AheadOfTime::Decode(file);
}

void DecodeAhead(const std::filesystem::path& file) {
    Ahead().Start(file);
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    constexpr int kDepth = 32;
    // The surface borrows the bitmap's pixels and does not free them; the cast is there because
    // SDL takes a pointer to non-const.
    const Surface view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width, bitmap.height, kDepth,
                                           RowBytes(bitmap), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

}  // namespace platform
