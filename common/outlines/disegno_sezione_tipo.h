#pragma once
// What the two "Sezione Tipo" dialogs show alike: the sketch drawn on their picture, and the
// list of the twelve shapes with their pictures.
#include <vector>

#include "common/outlines/caselle_sezione_tipo.h"
#include "platform/image.h"
#include "platform/ui/image_combo.h"
#include "platform/ui/picture_box.h"

namespace dunor::sez {

// The picture cleared and, unless the sketch is empty, scaled square on it (y upwards) with the
// outline in green and the mark in light red.
void DisegnaSchizzoSezioneTipo(platform::PictureBox& p, const SchizzoSezioneTipo& s);

// The twelve entries of the shapes list in index order, entry k with picture k of the list's
// pictures when it has one. A list that holds them already keeps them and its choice.
void RiempiComboSezioniTipo(platform::ImageCombo& c);

// The shapes' pictures of the program folder ("icons/Sezioni_SezTipo_01.png" … "_12.png"); a
// blank one stands for a file that cannot be read.
std::vector<platform::Image> ImmaginiSezioniTipo();

}  // namespace dunor::sez
