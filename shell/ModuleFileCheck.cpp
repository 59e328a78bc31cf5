/*
 * Decides whether a module file can be mapped and then opens it with the dynamic loader. The check
 * reads the ELF header, then the segment table, and compares each range they give with the file's
 * size. openModuleFile runs that check on an open file and loads through the descriptor's name
 * where it can, or through the path otherwise. Failures come back as text: the check returns its
 * reason, and the opener puts the path in front of it.
 */
#include "shell/ModuleFileCheck.hpp"

#include "runtime/library/RegularFile.hpp"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstring>
#include <vector>

namespace shell {
namespace {

using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr int kMachine = EM_386;
#elif defined(__arm__)
constexpr int kMachine = EM_ARM;
#else
// A negative value makes checkModuleFile skip the machine comparison; class and byte order are
// still compared.
constexpr int kMachine = -1; // not checked
#endif

constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kData = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;

// Subtracts instead of adding, since offset + length from a damaged header could wrap round. With
// size 1000, offset 900 and length 200, 200 is more than the 100 bytes left, so the range is
// refused.
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    return offset <= size && length <= size - offset;
}

} // namespace

std::string checkModuleFile(const std::string& path) {
    rt::RegularFile file;
    return file.open(path) ? checkModuleFile(file) : "no such module file";
}

std::string checkModuleFile(rt::RegularFile& file) {
    const std::uint64_t size = file.size();
    Header h{};
    // The size is tested first, so a shorter file is refused before the read.
    if (size < sizeof h || !file.readAt(0, &h, sizeof h)) return "too short for a module file";
    if (std::memcmp(h.e_ident, ELFMAG, SELFMAG) != 0) return "not a shared object";
    if (h.e_ident[EI_CLASS] != kClass || h.e_ident[EI_DATA] != kData ||
        (kMachine >= 0 && h.e_machine != kMachine))
        return "built for another kind of machine";
    if (h.e_type != ET_DYN) return "not a shared object";
    // The entry size must match exactly because the table is read straight into an array of
    // Segment.
    if (h.e_phentsize != sizeof(Segment) || h.e_phnum == 0 ||
        !within(h.e_phoff, std::uint64_t(h.e_phnum) * sizeof(Segment), size))
        return "damaged: its segment table lies outside the file";
    // A file may have no section table at all, so a count of zero passes.
    if (h.e_shnum != 0 && !within(h.e_shoff, std::uint64_t(h.e_shnum) * h.e_shentsize, size))
        return "truncated: its section table lies beyond the end of the file";
    std::vector<Segment> segments(h.e_phnum);
    if (!file.readAt(h.e_phoff, segments.data(), segments.size() * sizeof(Segment)))
        return "cannot read its segment table";
    bool dynamic = false;
    for (const Segment& s : segments) {
        if (s.p_type != PT_LOAD && s.p_type != PT_DYNAMIC) continue;
        dynamic = dynamic || s.p_type == PT_DYNAMIC;
        // Compares the bytes stored in the file, not the size in memory, which may be larger
        // because the loader fills the rest with zeros.
        if (!within(s.p_offset, s.p_filesz, size))
            return "truncated: a segment reaches beyond the end of the file";
    }
    if (!dynamic) return "not a shared object (no dynamic section)";
    return {};
}

void* openModuleFile(const std::string& path, std::string& why) {
    rt::RegularFile file;
    if (file.open(path)) return openModuleFile(file, path, why);
    why = path + ": no such module file";
    return nullptr;
}

void* openModuleFile(rt::RegularFile& file, const std::string& path, std::string& why) {
    why = checkModuleFile(file);
    if (!why.empty()) {
        why = path + ": " + why;
        return nullptr;
    }
    // Without /proc the loader is given the path, and what it maps is what was checked only while the
    // path names the file opened: looked at before the load and again after it. (With a slash: a name
    // without one would be looked for on the library path, not in the working folder.)
    const std::string byDescriptor = file.openedName();
    const bool throughProc = file.isNamedBy(byDescriptor);
    // Turns "A.so" into "./A.so"; a path with a slash is used as it is.
    const std::string byPath = path.find('/') == std::string::npos ? "./" + path : path;
    const std::string& name = throughProc ? byDescriptor : byPath;
    auto changed = [&] {
        why = path + ": the module file changed while it was opened";
        return nullptr;
    };
    if (!throughProc && !file.isNamedBy(path)) return changed();
    // RTLD_NOW resolves the module's functions here, so a missing one fails this call rather than
    // a later one; RTLD_LOCAL keeps its symbols from serving libraries loaded afterwards.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!throughProc && !file.isNamedBy(path)) {
        if (handle) dlclose(handle);
        return changed();
    }
    if (handle) {
        // A descriptor number freed here could be given to the next module, and a loader that
        // matches libraries by name could take that one for this.
        if (throughProc) file.keepOpen();
        return handle;
    }
    // The loader's words name the file by what was opened: said of the path instead.
    const char* error = dlerror();
    const std::string said = error ? error : "cannot be opened";
    // With the name "/proc/self/fd/5", the text "/proc/self/fd/5: bad header" loses its first 17
    // characters and then gets the path in front.
    why = path + ": " + (said.starts_with(name + ": ") ? said.substr(name.size() + 2) : said);
    return nullptr;
}

} // namespace shell
