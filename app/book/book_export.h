// ExportBook: a project's calculation book written to a PDF or a Word file, chosen by the file's
// extension, through the trusted saver: whole or not at all.
#pragma once

#include <functional>
#include <string>

#include "app/book/book_file_job.h"
#include "book/book.h"
#include "book/book_composer.h"
#include "project/project.h"

// True when path ends in ".pdf" or ".docx", in any case.
bool IsBookFileName(const std::string& path);

// Writes book to path as its extension says. False with `message` saying why: a name of
// neither kind, a drawing or packing failure, or the save's failure naming the file. A failed
// export leaves no new file and an earlier one as it was. A written book may still have
// something to tell, in `notice` (empty when it has not): characters of the user's text that
// the file cannot hold and were replaced, characters the PDF has no face for.
// The file is made by run, which steps its job to the end and answers true, or stops it and
// answers false; WriteBook then writes nothing and gives false with an empty message. Without
// run the job runs to its end at once.
using BookJobRunner = std::function<bool(BookFileJob& job)>;
bool WriteBook(Book book, const std::string& path, std::string& message, std::string& notice,
               const BookJobRunner& run = {});

// The book of project as request asks, written to path as WriteBook writes it; its notice names
// besides the calculations that could not be computed. A Word document is written chapter by
// chapter, each composed as the writer reaches it, in the memory of one chapter.
bool WriteProjectBook(const Project& project, BookRequest request, const std::string& path,
                      std::string& message, std::string& notice);

// The book of every calculation of the project file at projectPath, written to bookPath.
bool ExportBook(const std::string& projectPath, const std::string& bookPath, std::string& message,
                std::string& notice);
