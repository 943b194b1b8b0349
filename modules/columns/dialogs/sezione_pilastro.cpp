#include "modules/columns/dialogs/sezione_pilastro.h"

#include <cstddef>

#include "common/outlines/sezioni_tipo.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

struct FormaPilastro {
    const char* tipo;
    std::vector<int> righe;
};

const FormaPilastro* forma(int indice) {
    static const std::vector<FormaPilastro> kForme = {
        {"Sezione rettangolare", {1, 2}},
        {"Sezione a T", {1, 2, 3, 4}},
        {"Sezione a T rovescia", {1, 2, 3, 4}},
        {"Sezione a doppio T", {1, 2, 3, 4}},
        {"Sezione a L", {1, 2, 3, 4}},
        {"Sezione a C", {1, 2, 3, 4}},
        {"Sezione circolare", {5}},
        {"Sezione anulare", {5, 6}},
        {"Sezione anulare asimmetrica", {5, 11, 12}},
        {"Sezione scatolare", {1, 2, 6}},
        {"Sezione scatolare asimmetrica", {1, 2, 7, 8, 9, 10}},
        {"Sezione poligonale", {5, 6, 13}},
    };
    return indice >= 1 && indice <= 12 ? &kForme[static_cast<std::size_t>(indice - 1)] : nullptr;
}

}  // namespace

std::vector<int> RigheSezionePilastro(int indice) {
    const FormaPilastro* f = forma(indice);
    return f ? f->righe : std::vector<int>{};
}

std::vector<RigaSezionePilastro> LayoutSezionePilastro(int indice) {
    std::vector<RigaSezionePilastro> l;
    int r = 0;
    for (int k : RigheSezionePilastro(indice)) {
        l.push_back({k, 630 + 360 * r, 575 + 360 * r});
        ++r;
    }
    return l;
}

EsitoOkSezionePilastro OkSezionePilastro(int indice, const std::array<std::string, 14>& testi,
                                         const std::array<double, 14>& dim) {
    EsitoOkSezionePilastro e;
    e.Base = dim[1];
    e.Altezza = dim[2];
    const FormaPilastro* f = forma(indice);
    if (!f) return e;
    e.TipoSezione = f->tipo;
    sez::DatiSezioneTipo d;
    d.indice = indice;
    d.dim = dim;
    d.dim[13] = sez::LatiPoligono(dim[13]);
    const sez::Contorno c = sez::ContornoSezioneTipo(d);
    e.NumVerticiPoligono = static_cast<int>(c.size());
    if (const auto mancante = sez::CasellaMancante(indice, false, testi)) {
        e.Messaggio = sez::kMsgCampoVuoto;
        e.Fuoco = *mancante;
        return e;
    }
    if (indice != sez::kRettangolare) {
        e.Messaggio = kSoloRettangoliPilastri;
        return e;
    }
    for (const sez::Punto& p : c)
        e.Poligono.push_back({rt::round_decimal(p.x - dim[1] / 2, 6), rt::round_decimal(p.y - dim[2] / 2, 6)});
    e.Chiude = true;
    return e;
}

}  // namespace dunor
