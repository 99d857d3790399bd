/*
 * Packs a folder into a zip archive held in memory, and unpacks archive bytes into a map from
 * entry name to content, both through libzip. Packing collects and sorts the files, queues each
 * one in an archive opened on a memory source, closes the archive so that libzip writes it, and
 * then reads the source back. Unpacking opens the caller's bytes in place and copies each file
 * entry out. Where a failure carries libzip's text, that text is copied into the exception before
 * the object holding it is released.
 */
#include "platform/libraries/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "engine/runtime/Clock.h"

namespace kvl {

namespace fs = std::filesystem;

namespace {

// Finishes the error on the caller's behalf, so the caller must not finish it again. The text is
// built first because zip_error_fini frees the string that zip_error_strerror returns.
[[noreturn]] void Fail(const std::string& action, zip_error_t* error) {
    std::string text = action + ": " + zip_error_strerror(error);
    zip_error_fini(error);
    throw std::runtime_error(text);
}

// Leaves the archive open: the callers sit in try blocks whose catch discards it, by which time
// the exception holds its own copy of the text.
[[noreturn]] void FailArchive(const std::string& action, zip_t* archive) {
    throw std::runtime_error(action + ": " + zip_strerror(archive));
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

struct SourceDeleter {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceDeleter>;

// An entry's date and time as the archive stores them: local fields, two-second steps, nothing before 1980.
struct DosTime {
    zip_uint16_t time = 0;
    // Equals 33, which is 1 January 1980: month 1 from bit 5 up, day 1 in the low five bits. A
    // plain zero would name month 0 and day 0.
    zip_uint16_t date = (1 << 5) | 1;
};

// Packs the fields into two 16-bit words. 13:45:31 gives 13<<11 | 45<<5 | 15 = 28079, the odd
// second being lost; 9 March 2024 gives 44<<9 | 3<<5 | 9 = 22633. The year has seven bits, so
// later years are held at 2107 (offset 127), and years before 1980 give the default date.
DosTime ToDosTime(const DateTime& when) {
    if (when.year() < 1980) return {};
    return {static_cast<zip_uint16_t>((when.hour() << 11) | (when.minute() << 5) | (when.second() / 2)),
            static_cast<zip_uint16_t>(((std::min(when.year(), 2107) - 1980) << 9) | (when.month() << 5) | when.day())};
}

}  // namespace

// The archive is written into a memory source: libzip keeps the source alive past zip_close (it holds a
// reference of its own), and the finished bytes are read back from it.
std::vector<std::uint8_t> ZipArchive::ZipFolder(const std::string& folderPath,
                                                const std::function<bool(const std::string&)>& include) {
    if (!fs::is_directory(folderPath)) throw std::runtime_error("no such folder " + folderPath);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folderPath))
        if (entry.is_regular_file() && (!include || include(fs::relative(entry.path(), folderPath).generic_string())))
            files.push_back(entry.path());
    // Directory iteration has no specified order; sorting fixes the order of the entries, so that
    // equal folders do not give differently ordered archives.
    std::sort(files.begin(), files.end());

    zip_error_t error;
    zip_error_init(&error);
    SourcePtr memory(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!memory) Fail("cannot create the archive buffer", &error);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, &error);
    if (!archive) Fail("cannot open the archive buffer", &error);
    zip_source_keep(memory.get());  // the archive's own reference, released by zip_close or zip_discard
    zip_error_fini(&error);
    // Taken once, so that all entries carry the same time however long the packing lasts.
    const DosTime modified = ToDosTime(Clock::Now());

    // Contents are copied into buffers the archive frees; a failure discards the archive, leaving no
    // half-written result.
    try {
        for (const auto& file : files) {
            std::vector<std::uint8_t> bytes = ReadWholeFile(file);
            void* data = nullptr;
            // An empty file keeps a null pointer with length 0, which libzip accepts as an empty
            // source.
            if (!bytes.empty()) {
                // Must come from malloc: the last argument of zip_source_buffer below hands the
                // buffer to libzip, which releases it with free. The vector cannot serve, as it
                // dies with this loop pass while libzip reads the data only in zip_close.
                data = std::malloc(bytes.size());
                if (!data) throw std::bad_alloc();
                std::copy(bytes.begin(), bytes.end(), static_cast<std::uint8_t*>(data));
            }
            zip_source_t* source = zip_source_buffer(archive, data, bytes.size(), 1);
            if (!source) {
                // A failed zip_source_buffer has not taken the buffer, so it is still ours to
                // free.
                std::free(data);
                FailArchive("cannot add " + file.string(), archive);
            }
            std::string name = fs::relative(file, folderPath).generic_string();
            zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index < 0) {
                // The archive owns the source only after a successful add; until then it is
                // released here, and the buffer goes with it.
                zip_source_free(source);
                FailArchive("cannot add " + name, archive);
            }
            if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1) < 0)
                FailArchive("cannot set the compression of " + name, archive);
            if (zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), modified.time, modified.date, 0) < 0)
                FailArchive("cannot date " + name, archive);
        }
    } catch (...) {
        zip_discard(archive);
        throw;
    }
    // The compression and writing happen here, so errors in the queued data can surface this late.
    // A failed zip_close leaves the archive open, hence the discard, and the message is copied
    // before it.
    if (zip_close(archive) < 0) {
        std::string text = std::string("cannot finish the archive: ") + zip_strerror(archive);
        zip_discard(archive);
        throw std::runtime_error(text);
    }

    std::vector<std::uint8_t> result;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Valid only after zip_close has committed the archive to the source; the size found here sets
    // the length of the result.
    if (zip_source_stat(memory.get(), &stat) < 0 || zip_source_open(memory.get()) < 0)
        throw std::runtime_error("cannot read the finished archive");
    result.resize(static_cast<std::size_t>(stat.size));
    zip_int64_t read = result.empty() ? 0 : zip_source_read(memory.get(), result.data(), result.size());
    zip_source_close(memory.get());
    if (read < 0 || static_cast<std::size_t>(read) != result.size())
        throw std::runtime_error("cannot read the finished archive");
    return result;
}

std::map<std::string, std::vector<std::uint8_t>> ZipArchive::ReadEntries(const std::vector<std::uint8_t>& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the bytes with the caller: libzip reads them in place without copying, so they
    // must outlive the archive, which is discarded before this method returns.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) Fail("cannot read the archive", &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // zip_open_from_source takes the source over only when it succeeds.
        zip_source_free(source);
        Fail("cannot open the archive", &error);
    }
    zip_error_fini(&error);
    std::map<std::string, std::vector<std::uint8_t>> entries;
    try {
        zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            zip_stat_t stat;
            if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) < 0)
                FailArchive("cannot read an entry", archive);
            std::string name = stat.name;
            if (!name.empty() && name.back() == '/') continue;  // a folder entry
            std::vector<std::uint8_t> content(static_cast<std::size_t>(stat.size));
            zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            if (!file) FailArchive("cannot open " + name, archive);
            // An empty entry is opened but not read, so its content stays an empty vector in the
            // map. For others a count that differs from the stated size is an error.
            zip_int64_t read = content.empty() ? 0 : zip_fread(file, content.data(), content.size());
            zip_fclose(file);
            if (read < 0 || static_cast<std::size_t>(read) != content.size())
                throw std::runtime_error("cannot read " + name);
            entries[name] = std::move(content);
        }
    } catch (...) {
        zip_discard(archive);
        throw;
    }
    // The archive was only read, so there is nothing to write back and discarding it just frees
    // it, along with its source.
    zip_discard(archive);
    return entries;
}

}  // namespace kvl
