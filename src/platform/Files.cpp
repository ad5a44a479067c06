/*
 * Swaps a fully written draft into place by two renames, so the path never holds partial content.
 */
#include "platform/Files.h"

namespace ostrel {

void ReplaceFile(Files& files, const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".tmp";
    files.Write(draft, bytes);
    if (files.Exists(path)) files.Rename(path, BackupPath(path));
    files.Rename(draft, path);
}

}  // namespace ostrel
