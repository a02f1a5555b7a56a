#pragma once

// Which file names the save window may write an equation to.

#include <QString>

namespace zarukusu {

// Whether `name`, however it is written ("./FTitles" too), is one of the program's own files in
// the current directory: the title index, the favourites and the history with the lock files
// made beside them, the help files and the launcher's record of them, anything in the manual's
// folder, and the PP tables (".pp" in any case). Names are compared as the file system compares
// them.
bool is_program_file(const QString& name);

// Whether writing to `name` would replace a file that is not a saved equation: it exists and no
// entry of the title index names it. An index that cannot be read vouches for no file.
bool replaces_unlisted_file(const QString& name);

}  // namespace zarukusu
