#pragma once

#include <QString>
#include <optional>

namespace zarukusu::pp {

// The PP file a name typed into the panel stands for: the name with ".pp" appended, in the
// current directory. A name typed with its extension ("speed.pp", in any case) is taken without
// it, so that it does not become "speed.pp.pp". None, after the message that says why, for a
// name that cannot be used: an empty one (".pp" alone is empty too), one that would lead out of
// the current directory, and the names of the program's own data files.
std::optional<QString> pp_file_of(const QString& typed);

}  // namespace zarukusu::pp
