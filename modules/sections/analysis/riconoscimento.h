#pragma once
// Recognition of simple shapes in a section outline: symmetry about the vertical centroidal axis
// and, for symmetric outlines, triangle, rectangle, T and inverted T with their dimensions, so
// that the checks and reports find the section described as a known shape.
#include <array>
#include <optional>
#include <string>

#include "common/records/profilo_acciaio.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

struct DatiRiconoscimento {
    Contorno poligono;         // clockwise, in cm
    double XBaricentroSez = 0; // the centroid abscissa of the last geometric computation
    std::string TipoSezione;
    double Altezza = 0, Base = 0, Area = 0;  // the window's fields
    double BaseSup = 0, BaseInf = 0, SpessoreAlaT = 0;  // kept unless recognised
    ProfiloAcciaio Profilato;
};

struct EsitoRiconoscimento {
    bool SezioneSimmetrica = false;
    std::string TipoSezione;
    double BaseSup = 0, BaseInf = 0, Altezza = 0, SpessoreAlaT = 0;
    ProfiloAcciaio Profilato;
    std::optional<std::string> TagSezTipo;          // "b,h," or "B,h,tf,tw,"
    std::array<std::optional<std::string>, 7> txtSez;  // 1 … 6: the shapes dialog pre-filled
    std::optional<bool> chkSezSaldata;
    std::optional<std::string> txtDimSaldatura;
    std::string BarraStato;                          // "Sezione " & TipoSezione
};

EsitoRiconoscimento RiconoscimentoSezione(const DatiRiconoscimento& d);

}  // namespace dunor::sez
