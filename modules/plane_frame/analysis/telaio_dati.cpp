#include "modules/plane_frame/analysis/telaio_dati.h"

#include <algorithm>
#include <cmath>

#include "runtime/numbers.h"

namespace dunor {

namespace {

template <class T>
void dimensiona(std::vector<T>& v, int n) {
    v.assign(static_cast<std::size_t>(n) + 1, T{});
}
template <class T>
void dimensiona(std::vector<std::vector<T>>& t, int righe, int colonne) {
    t.assign(static_cast<std::size_t>(righe) + 1, std::vector<T>(static_cast<std::size_t>(colonne) + 1));
}

// The elements of `vecchio` whose indices exist in `nuovo` copied at the same indices.
template <class T>
void tieni(const std::vector<T>& vecchio, std::vector<T>& nuovo) {
    const std::size_t n = std::min(vecchio.size(), nuovo.size());
    for (std::size_t i = 1; i < n; ++i) nuovo[i] = vecchio[i];
}
template <class T>
void tieni(const std::vector<std::vector<T>>& vecchio, std::vector<std::vector<T>>& nuovo) {
    const std::size_t n = std::min(vecchio.size(), nuovo.size());
    for (std::size_t i = 1; i < n; ++i) tieni(vecchio[i], nuovo[i]);
}

}  // namespace

void DimensionaTelaio(DatiTelaio& d, int pilastri, int impalcati) {
    d.NumPilastri = pilastri;
    d.NumImpalcati = impalcati;
    d.NumCampate = pilastri - 1;
    // Every per-line or per-bay array runs to NumPilastri, every per-storey one to NumImpalcati.
    for (auto* v : {&d.NomePilastro, &d.LuceTrave}) dimensiona(*v, pilastri);
    for (auto* v : {&d.LuceRitto, &d.ForzaOrizzontale, &d.CodiceForzaOrizz}) dimensiona(*v, impalcati);
    dimensiona(d.FavorevoleForzaOrizz, impalcati);
    for (auto* t : {&d.BaseTrave, &d.AltezzaTrave, &d.CaricoPermTrave, &d.CaricoVarTrave, &d.CodiceCaricoTrave,
                    &d.BaseRitto, &d.AltezzaRitto, &d.MomentoNodo, &d.CodiceMomentoNodo})
        dimensiona(*t, impalcati, pilastri);
    dimensiona(d.FavorevoleTrave, impalcati, pilastri);
    dimensiona(d.FavorevoleMomentoNodo, impalcati, pilastri);
    dimensiona(d.CaricoTotTrave, impalcati, pilastri);
}

void RidimensionaTelaio(DatiTelaio& d, int pilastri, int impalcati) {
    const DatiTelaio o = d;
    DimensionaTelaio(d, pilastri, impalcati);
    // A bay beyond the last one of the new count no longer ends on a column line: what it held
    // goes with it.
    const std::size_t fuori = static_cast<std::size_t>(std::max(d.NumCampate, 0)) + 1;
    const auto campate = [fuori](const auto& a, auto& b) {
        tieni(a, b);
        for (auto& riga : b)
            for (std::size_t j = fuori; j < riga.size(); ++j) riga[j] = {};
    };
    tieni(o.NomePilastro, d.NomePilastro);
    tieni(o.LuceTrave, d.LuceTrave);
    for (std::size_t j = fuori; j < d.LuceTrave.size(); ++j) d.LuceTrave[j].reset();
    tieni(o.LuceRitto, d.LuceRitto);
    tieni(o.ForzaOrizzontale, d.ForzaOrizzontale);
    tieni(o.CodiceForzaOrizz, d.CodiceForzaOrizz);
    tieni(o.FavorevoleForzaOrizz, d.FavorevoleForzaOrizz);
    campate(o.BaseTrave, d.BaseTrave);
    campate(o.AltezzaTrave, d.AltezzaTrave);
    campate(o.CaricoPermTrave, d.CaricoPermTrave);
    campate(o.CaricoVarTrave, d.CaricoVarTrave);
    campate(o.CodiceCaricoTrave, d.CodiceCaricoTrave);
    campate(o.FavorevoleTrave, d.FavorevoleTrave);
    tieni(o.BaseRitto, d.BaseRitto);
    tieni(o.AltezzaRitto, d.AltezzaRitto);
    tieni(o.MomentoNodo, d.MomentoNodo);
    tieni(o.CodiceMomentoNodo, d.CodiceMomentoNodo);
    tieni(o.FavorevoleMomentoNodo, d.FavorevoleMomentoNodo);
    FormaCaricoTotale(d);
}

void FormaCaricoTotale(DatiTelaio& d) {
    for (int s = 1; s <= d.NumImpalcati; ++s)
        for (int j = 1; j <= d.NumCampate; ++j)
            d.CaricoTotTrave[s][j] = V(d.CaricoPermTrave[s][j]) + V(d.CaricoVarTrave[s][j]);
}

int CodiceEffettivo(const ValoreTelaio& c) {
    const double v = V(c);
    if (!(std::fabs(v) < 32767)) return 1;
    const int k = rt::cint(v);
    return k == 0 ? 1 : k;
}

DatiTelaio TelaioIniziale() {
    DatiTelaio d;
    DimensionaTelaio(d, 3, 2);
    d.ModoTensioni = 1;
    d.MetodoCalcolo = 1;
    d.CarichiVerticali = 1;
    d.TipoAcciaio = "B450C";
    d.ClasseCls = "C25/30";
    d.Rck = 300;
    d.SigmaCAmm = 97.5;
    d.TauC0 = 6;
    d.TauC1 = 18.28;
    d.TauTorsione = 20.1;
    d.SigmaFeAmm = 2600;
    d.Fyk = 4500;
    d.Copriferro = 3;
    d.CoeffOmog = 15;
    for (int i = 0; i < kNumCampiTelaio; ++i) {
        const double* v = CampoDellaCasella(kCampiCaselleTelaio, d, i);
        const double x = i == kTpNumPilastri ? d.NumPilastri : i == kTpNumImpalcati ? d.NumImpalcati : *v;
        d.TestoDati[i] = x == 0 ? std::string() : rt::number_text(x);
    }
    for (int i = 1; i <= 3; ++i) d.NomePilastro[i] = i;
    for (int j = 1; j <= 2; ++j) d.LuceTrave[j] = 500;
    for (int s = 1; s <= 2; ++s) {
        d.LuceRitto[s] = 320;
        d.CodiceForzaOrizz[s] = 1;
        for (int j = 1; j <= 2; ++j) {
            d.BaseTrave[s][j] = 30;
            d.AltezzaTrave[s][j] = 50;
            d.CaricoPermTrave[s][j] = 2000;
            d.CaricoVarTrave[s][j] = 1000;
            d.CodiceCaricoTrave[s][j] = 2;
        }
        for (int i = 1; i <= 3; ++i) {
            d.BaseRitto[s][i] = 30;
            d.AltezzaRitto[s][i] = 40;
            d.CodiceMomentoNodo[s][i] = 1;
        }
    }
    FormaCaricoTotale(d);
    return d;
}

}  // namespace dunor
