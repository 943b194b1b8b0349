#pragma once
// A steel joint as the desktop tests open it: its project written from the shipped block, opened
// from "&Apri...", run and drawn.
#include <filesystem>
#include <initializer_list>
#include <string>

#include "program_session.h"

namespace dunor {
class ElemAcc;
}

namespace platform {
class Form;

namespace testing {

// The shipped "***ELEMACC" block as a project: the version line, then its 83 lines with the
// joint's check boxes and options set (the others of each option group cleared) and, when given,
// the rear extension's profile.
void scrivi_progetto(const std::filesystem::path& file, std::initializer_list<int> caselle,
                     std::initializer_list<int> opzioni, const std::string& posteriore = "");

// The joint of the pictures: column "HEA 200" with both extensions, the longitudinal beam broken,
// both its extensions passing the column, the front "IPE 200" passing it below the continuous
// orthogonal beam.
void scrivi_progetto(const std::filesystem::path& file);

// The project `nome` of the working folder opened from "&Apri...", run, and its drawing shown
// ("Mostra Esecutivi"); nullptr when any of it did not happen.
dunor::ElemAcc* apri_e_disegna(Form& main, ModalCloser& closer, const std::string& nome);

}  // namespace testing
}  // namespace platform
