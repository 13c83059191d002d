#pragma once

// How the removal of a file on the server ended when nothing refused it: removed now, or no
// longer there when it was asked for (the server said so, and the file is gone either way).
enum class Removal { removed, alreadyGone };
