#pragma once
// The joint's profile lists and the truss tab's steel class: which names of "Profili.acc" fill
// the column list and the four beam lists, the five profiles a joint is built of and their
// dimensions looked up by name, and the allowable stresses of the class chosen.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/steel/tabella_profili.h"
#include "modules/steel_elements/analysis/elem_acc_dati.h"

namespace dunor {

// The lists as the filler leaves them: the column list takes the names beginning with "H", each
// beam list those beginning with "I", "U", "T" or "L", trimmed, in table order (duplicates kept);
// Scelta[k] is the item of list k (ProfiloNodo order) equal to the name kept from the project, −1
// when the list holds none (the list's text then stays as it was).
struct ListeProfiliNodo {
    std::vector<std::string> Pilastro;
    std::vector<std::string> Travi;
    std::array<int, kNumProfiliNodo> Scelta{-1, -1, -1, -1, -1};
};
ListeProfiliNodo RiempiListeProfili(const TabellaProfiliAcciaio& t, const std::array<std::string, kNumProfiliNodo>& nomi);

// The five profiles of the joint, in the order of the look-up (0 column, 1 left, 2 right, 3
// front, 4 rear): the right extension takes the left's profile unless the longitudinal beam is
// "Spezzata", the rear the front's unless the orthogonal beam is.
inline constexpr int kNumProfili = 5;
std::array<std::string, kNumProfili> NomiProfiliNodo(const DatiElemAcc& d);

// A profile's dimensions [cm]: h, b, tw, tf, the root radius r and the record's other values.
struct DimensioniProfilo {
    double Altezza = 0, Larghezza = 0, SpessoreAnima = 0, SpessoreAla = 0, RaggioRaccordo = 0;
    std::array<double, kNumValoriProfilo> Valori{};
};
// The record whose trimmed name equals `nome` exactly (case counts); of two, the later. None when
// the table holds no such name.
std::optional<DimensioniProfilo> CercaDatiProfilo(const TabellaProfiliAcciaio& t, const std::string& nome);

// The steel class of the truss tab: "Fe 360", "Fe 430", "Fe 510" with σamm and σamm/√3.
struct ClasseAcciaioScelta {
    int Indice = 0;
    std::string ClasseAcciaio;
    double TensioneAmm = 0, TensioneAmmTang = 0;  // [kg/cm²]
};
// The class of list index 0 … 2 (any other index: 0).
ClasseAcciaioScelta ClasseDellIndice(int indice);
// The class list's items, in order.
std::vector<std::string> VociClassiAcciaio();

}  // namespace dunor
