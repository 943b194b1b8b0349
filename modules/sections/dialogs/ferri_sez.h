#pragma once
// The bar layers dialog "Armatura" as plain data: the diameter lists by reinforcing-steel grade,
// the values the dialog edits, each layer evaluated from them (by number of bars or from a
// required area), the copies taken when it opens and Annulla going back to them, the key filter
// of its boxes and OK refusing layers whose bars cannot stand in the concrete.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/strato_ferri.h"
#include "modules/sections/bars/strati_ferri.h"
#include "common/outlines/poligono.h"

namespace dunor::sez {

// What the dialog edits (counts, modes and indexes as the project file keeps them) and the two
// layer records it fills.
struct ValoriFerriSez {
    double CopriferroSup = 0, CopriferroInf = 0;  // [cm]
    int ModoFerriSup = 1, ModoFerriInf = 1;       // 1 by number of bars, 0 by required area
    double AreaFeSup = 0, AreaFeInf = 0;          // [cm²]
    int IndFiSupMin = 0, IndFiInfMin = 0;
    int FiUnicoSup = 0, FiUnicoInf = 0;
    int NumFeSup1 = 0, NumFeSup2 = 0, NumFeInf1 = 0, NumFeInf2 = 0;
    int IndFiSup1 = 0, IndFiSup2 = 0, IndFiInf1 = 0, IndFiInf2 = 0;
    int ArmaturaPerimetrale = 0, OttimizzaRettangolare = 0, EscludiFerri = 0;
    int NumFeAreaSup1 = 0, NumFeAreaSup2 = 0, NumFeAreaInf1 = 0, NumFeAreaInf2 = 0;  // found by area
    StratoFerri FerriSup, FerriInf;
    std::vector<bool> BloccatoSup, BloccatoInf;  // the bars' lock flags
};

// The section the layers are laid on.
struct SezionePerFerri {
    Contorno poligono;  // clockwise
    std::string TipoAcciaio, TipoSezione;
};

// The text beside a layer, from the layer as it stands: its bar string, two blanks and the area
// of its bars "(8.04 cm²)" (user's decimal separator).
std::string TestoStrato(const StratoFerri& s);

class ModelloFerriSez {
public:
    // The dialog opens on `v`: the copies for Annulla are taken here, the layers as they are
    // (positions and diameters of every bar, and their locks) included.
    void Attiva(const ValoriFerriSez& v, const SezionePerFerri& s);
    ValoriFerriSez& valori() { return v_; }
    const ValoriFerriSez& valori() const { return v_; }
    const ValoriFerriSez& copia() const { return copia_; }
    const std::vector<int>& diametri() const { return diametri_; }
    const SezionePerFerri& sezione() const { return sezione_; }

    // One layer evaluated from the values, as its mode says; returns the text shown beside it.
    // By area the search may ask `conferma`; a No keeps the layer as it was.
    std::string ValutaStrato(bool sup, const Conferma& conferma);
    const std::string& TestoSup() const { return testo_sup_; }
    const std::string& TestoInf() const { return testo_inf_; }

    // OK: the lower layer evaluated, then the upper one; then the bars laid on the outline. The
    // lines naming each layer whose bars fall outside the concrete (or a ring that cannot be
    // laid); empty when the layers are accepted.
    std::vector<std::string> Conferma(const Conferma& conferma);
    // Annulla: every value, the layers and their locks back as they were at Attiva.
    void Annulla();

private:
    ValoriFerriSez v_, copia_;
    SezionePerFerri sezione_;
    std::vector<int> diametri_;
    std::string testo_sup_, testo_inf_;
};

// The boxes of the dialog, for their key filter.
enum class CasellaFerri { Area, Copriferro, Numero };
// Enter refused everywhere; "." and "," become "," in the area and cover boxes (refused when
// the box has one), refused in the count boxes (whole numbers of bars); "-" refused in the cover
// and count boxes. Other keys pass.
void FiltroTastoFerri(CasellaFerri casella, const std::string& testo, int& KeyAscii);
// A count box read: a whole number of bars, 0 or more; none otherwise (the stored count stays).
std::optional<int> ContoFerri(const std::string& testo);
// An area box read; none when the text is not a number.
std::optional<double> AreaCasella(const std::string& testo);
// A cover box read: its value, the number its leading characters spell, 0 when empty.
double CopriferroCasella(const std::string& testo);

}  // namespace dunor::sez
