#pragma once
// The program's files: reading small text files (the settings files and the sheet pages), and
// saving them whole, one or several of a folder as one, in folders other users may write in.
// Each part in a header of its own:
//
//   files/reading.h      reading a file's text, its lines
//   files/save_result.h  how a save ended, and who may read the files it saves
//   files/saving.h       writeTextFile and writeTextFiles: one file, or a set of them as one
//   files/scratch.h      ScratchFiles: files that live as long as an object (a print's copies)
//   files/tidying.h      start-up's care of a folder: what a kill left behind
//   files/reasons.h      why a save failed, in the player's words
//   files/owner.h        whose a file is, and whether the running user may remove it
//   files/device.h       the seam for tests: every system call a save makes
//
// and the parts they are written in: the folder held open and the rule of the links on the way
// (open_folder.h), the calls of a save (calls.h), the program's hidden files (hidden_files.h),
// one file's temporary (one_file.h), and a replacement's journal (journal.h, journal_format.h).

#include "files/device.h"
#include "files/owner.h"
#include "files/reading.h"
#include "files/reasons.h"
#include "files/save_result.h"
#include "files/saving.h"
#include "files/scratch.h"
#include "files/tidying.h"
