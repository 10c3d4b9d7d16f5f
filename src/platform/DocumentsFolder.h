#pragma once

#include "platform/Files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vb {

class Log;

/// The one door to the files that the game keeps in the documents folder beside the save: the settings, the
/// analytics, a crash report and the saves set aside. Anyone may have put anything under those names, so a file that
/// the game writes or sends is used only when it is a plain file of this folder and of no other name: through a link,
/// the game would write over whatever lies at its far end, the save included, or send a stranger's file to a server.
/// Nothing here waits on what it opens, as it would on a FIFO. Whatever else stands under a name is set aside with one
/// line in the log, which frees the name.
class DocumentsFolder {
public:
    class Replacement;

    DocumentsFolder(std::filesystem::path folder, Log& log);

    const std::filesystem::path& path() const { return m_path; }

    /// The whole file, or nothing when there is none. Throws SetupError when it cannot be read or holds more than
    /// `cap` bytes.
    std::optional<std::string> read(std::string_view name, std::size_t cap) const;

    /// The whole of a file that the player keeps here, read as it is: it may be their own link to a plain file, or a
    /// second name of one. Nothing when there is none. Throws SetupError when it is not a plain file at the far end,
    /// cannot be read or holds more than `cap` bytes. Never waits, and never sets anything aside.
    std::optional<std::string> readAsItIs(std::string_view name, std::size_t cap) const;

    /// Adds `text` at the end of the file, which is made when missing. False when it cannot be.
    bool append(std::string_view name, std::string_view text) const;

    /// False when something is still there under the name.
    bool remove(std::string_view name) const;

    /// Sets aside, without opening it, whatever stands under the name but a plain file of this folder and of no other
    /// name, as `read` would. False when something else still stands there.
    bool setAsideUnlessPlainFile(std::string_view name) const;

    /// Renames what stands under the name to the first free one of "name.old1", "name.old2"… and gives its path.
    /// Nothing is ever replaced. Throws std::filesystem::filesystem_error when it cannot be done.
    std::filesystem::path setAside(std::string_view name) const;

    /// Sets aside what stands under the name, which cannot be used, with one line in the log that begins with `why`.
    void refuse(std::string_view name, std::string_view why) const;

    /// Makes ready, now, to write a file in place of `name` later, when nothing else may be done. Whatever but a plain
    /// file stands under the draft's name, or under `beside`, is set aside now, since it could not be replaced then.
    Replacement replacement(std::string_view name, std::string_view beside) const;

private:
    struct Opening {
        Descriptor file;
        std::error_code error; ///< no_such_file_or_directory when nothing is there, or no longer.
    };

    Opening open(std::string_view name, int flags) const;
    bool setAsideWhatIsNotAPlainFile(int folder, const std::string& name) const;

    std::filesystem::path m_path;
    Log& m_log;
};

/// Puts a new file in place of another with the system's own calls alone, which a signal handler may make. The file
/// is made under a name of its own, where nothing stands, and renamed over the old one: whatever stood there, a link
/// to the save included, is replaced rather than written through. A plain file of the folder that waits under the
/// name is kept, though, and the new one goes beside it, over what stood there: of many, the first and the last stay.
class DocumentsFolder::Replacement {
public:
    Replacement(const std::filesystem::path& folder, std::string_view name, std::string_view beside);

    /// A new, empty file to write, or -1 when none can be made.
    int create() const noexcept;
    /// Puts the file that `create` made under the name, or beside it. False when it cannot.
    bool commit() const noexcept;
    /// Removes the file that `create` made, which is not to be committed.
    void discard() const noexcept;

private:
    friend class DocumentsFolder;

    Descriptor m_folder;
    std::string m_name;
    std::string m_beside;
    std::string m_draft;
};

} // namespace vb
