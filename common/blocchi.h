#pragma once
// The block files of the settings folder: "Dunor.cfg" (module blocks after the general lines)
// and "Dunor.ini" (a block of defaults per window). A block is its header line ("***" and a
// key) and the lines after it up to the next line that heads a block of the file, or the end.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text_file.h"

namespace dunor {

// Which lines head a block in a file: IntestazioneBloccoIni or IntestazioneBloccoCfg.
using IntestazioneNota = bool (*)(std::string_view riga);

struct Blocco {
    std::size_t intestazione;  // index of the header line
    std::size_t fine;          // index of the first line after the block's body
};

// Every line of a text file (rt::Error 53 when it is missing).
std::vector<std::string> RigheDelFile(const std::filesystem::path& file);
// The block headed by `intestazione`, searched from line index `da`; nothing when there is none.
std::optional<Blocco> TrovaBlocco(const std::vector<std::string>& righe, std::string_view intestazione, std::size_t da,
                                  IntestazioneNota nota);
// Copies righe[da…] to w with the body of the block headed by `intestazione` written by
// `corpo` instead; a file without that block gets it appended at its end.
void CopiaSostituendoBlocco(rt::TextFileWriter& w, const std::vector<std::string>& righe, std::size_t da,
                            std::string_view intestazione, IntestazioneNota nota, const std::function<void()>& corpo);
// Raises error 62 when a reader that began a block's body went past its end (a short block
// whose reading ran into the next one).
void ControllaFineBlocco(const rt::TextFileReader& f, const Blocco& b, std::string_view intestazione);

}  // namespace dunor
