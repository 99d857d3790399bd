/*
 * Opens a zip file, lists its entries up front and reads single entries on demand through libzip.
 * The constructor fills the list from the archive's directory without unpacking content, and Read
 * later uses the index stored in an entry to find its data. The libzip handle stays open from
 * construction to destruction, so entries are meaningful only with the reader that listed them.
 */
#include "platform/libraries/ZipReader.h"

#include <zip.h>

#include <sys/stat.h>
#include <stdexcept>

namespace kvl {

// Wraps the libzip handle so that the header needs no libzip types.
struct ZipReader::Archive {
    zip_t* zip = nullptr;
};

ZipReader::ZipReader(const std::string& path) {
    int code = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!zip) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        std::string text = "cannot open the archive: " + std::string(zip_error_strerror(&error));
        zip_error_fini(&error);
        throw std::runtime_error(text);
    }
    archive_ = new Archive{zip};
    zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The raw flag returns the name's stored bytes without converting their encoding. An entry
        // lacking a name or a size is refused, since Read relies on the size.
        if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &stat) < 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE)) {
            std::string text = std::string("cannot read an entry of the archive: ") + zip_strerror(zip);
            // A destructor does not run when its constructor throws, so the handle and its wrapper
            // are released here, after the message has been copied out of the archive.
            zip_discard(zip);
            delete archive_;
            archive_ = nullptr;
            throw std::runtime_error(text);
        }
        Entry entry;
        entry.index = static_cast<std::uint64_t>(i);
        entry.name = stat.name;
        entry.size = stat.size;
        entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
        entry.isEncrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip, entry.index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX) {
            // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF,
            // octal 120777, a symbolic link. For other systems the upper bits have no such
            // meaning, and only a trailing "/" marks a folder.
            mode_t mode = static_cast<mode_t>(attributes >> 16);
            entry.isLink = S_ISLNK(mode);
            entry.isDirectory = entry.isDirectory || S_ISDIR(mode);
        }
        entries_.push_back(std::move(entry));
    }
}

ZipReader::~ZipReader() {
    if (archive_) zip_discard(archive_->zip);
    delete archive_;
}

std::vector<std::uint8_t> ZipReader::Read(const Entry& entry, std::uint64_t maxBytes) const {
    // Checked before the buffer is allocated, so that a huge stated size costs no memory.
    if (entry.size > maxBytes) throw std::runtime_error("the entry " + entry.name + " is too large");
    zip_file_t* file = zip_fopen_index(archive_->zip, entry.index, 0);
    if (!file) throw std::runtime_error("cannot open " + entry.name + ": " + zip_strerror(archive_->zip));
    // One byte more than stated is asked for: an entry that holds more than its directory says is refused.
    std::vector<std::uint8_t> content(static_cast<std::size_t>(entry.size) + 1);
    zip_uint64_t total = 0;
    // zip_fread may deliver less than asked, so reading goes on until the data ends or the buffer
    // is full. With a stated size of 10 the buffer has 11 bytes: a total of 9 or 11 is refused
    // below, and only 10 passes.
    while (total < content.size()) {
        zip_int64_t read = zip_fread(file, content.data() + total, content.size() - total);
        if (read < 0) {
            std::string text = "cannot read " + entry.name + ": " + zip_file_strerror(file);
            zip_fclose(file);
            throw std::runtime_error(text);
        }
        if (read == 0) break;
        total += static_cast<zip_uint64_t>(read);
    }
    // Closed before the checks, so that neither throw leaves the file open.
    int closed = zip_fclose(file);
    if (total != entry.size) throw std::runtime_error("the entry " + entry.name + " does not hold its stated size");
    if (closed != 0) throw std::runtime_error("the entry " + entry.name + " is damaged");
    content.resize(static_cast<std::size_t>(total));
    return content;
}

}  // namespace kvl
