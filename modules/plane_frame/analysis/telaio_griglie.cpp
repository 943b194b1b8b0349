#include "modules/plane_frame/analysis/telaio_griglie.h"

#include "modules/plane_frame/analysis/telaio_input.h"
#include <algorithm>

#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr int kRigheLarghe = 11;  // a page of fewer rows takes the wider load columns

std::string righe(std::initializer_list<const char*> parti) {
    std::string t;
    for (const char* p : parti) {
        if (!t.empty()) t += '\r';
        t += p;
    }
    return t;
}

std::string etichetta_campata(int s, int j, const char* spazi) {
    return std::to_string(s) + "\xC2\xB0" + spazi + std::to_string(j) + "-" + std::to_string(j + 1);
}
std::string etichetta_linea(int s, int i) { return std::to_string(s) + "\xC2\xB0        " + std::to_string(i); }

void etichette(LayoutPagina& l, int pagina, int np, int ni) {
    const int nc = np - 1;
    switch (pagina) {
        case 0:
            for (int i = 1; i <= np; ++i) l.etichette.push_back(std::to_string(i));
            break;
        case 1:
        case 3:
            for (int s = 1; s <= ni; ++s)
                for (int j = 1; j <= nc; ++j)
                    l.etichette.push_back(etichetta_campata(s, j, pagina == 1 ? "       " : "        "));
            break;
        case 2:
        case 4:
            for (int s = 1; s <= ni; ++s)
                for (int i = 1; i <= np; ++i) l.etichette.push_back(etichetta_linea(s, i));
            break;
        default:
            for (int s = 1; s <= ni; ++s) l.etichette.push_back(std::to_string(s) + "\xC2\xB0");
    }
}

}  // namespace

LayoutPagina LayoutPaginaTelaio(int pagina, int pilastri, int impalcati, bool si) {
    LayoutPagina l;
    if (pagina < 0 || pagina >= kPagineTelaio || pilastri < 2 || impalcati < 1) return l;
    etichette(l, pagina, pilastri, impalcati);
    const bool larghe = l.righe_dati() + 1 < kRigheLarghe;
    const char* cm = "[cm]";
    const char* carico = si ? "[daN/m]" : "[kg/m]";
    const std::string favorevole = "Favorevole alle verifiche";
    switch (pagina) {
        case 0:
            l.titolo = "Numerazione dei pilastri";
            l.altezza_intestazione = 520;
            l.colonne = {{"Pilastro", 2100}, {"Numerazione", 3830}};
            break;
        case 1:
        case 2:
            l.titolo = pagina == 1 ? "Geometria delle travi" : "Geometria dei pilastri";
            l.altezza_intestazione = 570;
            l.colonne = {{pagina == 1 ? "Piano / Trave" : "Piano / Ritto", 1740},
                         {righe({"Luce", cm}), 1285},
                         {righe({"Base", cm}), 1285},
                         {righe({"Altezza", cm}), 1285}};
            break;
        case 3:
            l.titolo = "Carichi verticali";
            l.altezza_intestazione = 600;
            l.colonne = {{"Piano / Trave", 1750},
                         {righe({"Q Perman.", carico}), larghe ? 1210 : 1080},
                         {righe({"Q Variab.", carico}), larghe ? 1210 : 1080},
                         {righe({"Codice", "Carico", "Q var"}), 690},
                         {favorevole, 1020}};
            break;
        case 4:
            l.titolo = "Momenti nei nodi";
            l.altezza_intestazione = 600;
            l.colonne = {{"Piano / Ritto", 2500},
                         {righe({"Momento", si ? "[daNm]" : "[kgm]"}), larghe ? 1680 : 1420},
                         {righe({"Codice", "Carico"}), 690},
                         {favorevole, 1020}};
            break;
        default:
            l.titolo = "Carichi orizzontali";
            l.altezza_intestazione = 600;
            l.colonne = {{"Piano", 2500},
                         {righe({"Carico Orizzontale", si ? "[daN]" : "[kg]"}), larghe ? 1680 : 1420},
                         {righe({"Codice", "Carico"}), 690},
                         {favorevole, 1020}};
    }
    return l;
}

int ElementiPerPiano(int pagina, const DatiTelaio& d) {
    if (pagina == 1 || pagina == 3) return d.NumCampate;
    if (pagina == 2 || pagina == 4) return d.NumPilastri;
    return 1;
}

void SettaggioGriglia(int pagina, const DatiTelaio& d, bool si, CellePagina& celle) {
    if (pagina < 0 || pagina >= kPagineTelaio) return;
    const LayoutPagina l = LayoutPaginaTelaio(pagina, d.NumPilastri, d.NumImpalcati, si);
    celle.resize(static_cast<std::size_t>(l.righe_dati()) + 1);
    for (auto& riga : celle) riga.resize(l.colonne.size());
    for (std::size_t c = 0; c < l.colonne.size(); ++c) celle[0][c] = l.colonne[c].intestazione;
    for (int r = 1; r <= l.righe_dati(); ++r) celle[static_cast<std::size_t>(r)][0] = l.etichette[static_cast<std::size_t>(r - 1)];
}

std::string TestoCellaTelaio(const ValoreTelaio& v) { return v ? rt::number_text(*v) : std::string(); }

namespace {

// The array element behind number cell (r, c) of a page, storey s and item k of its row.
template <class D>
auto elemento(int pagina, int c, int s, int k, D& d) -> decltype(&d.LuceRitto[0]) {
    const auto ix = [](int i) { return static_cast<std::size_t>(i); };
    switch (pagina) {
        case 0: return c == 1 ? &d.NomePilastro[ix(k)] : nullptr;
        case 1:
            return c == 1 ? &d.LuceTrave[ix(k)] : c == 2 ? &d.BaseTrave[ix(s)][ix(k)]
                                           : c == 3 ? &d.AltezzaTrave[ix(s)][ix(k)] : nullptr;
        case 2:
            return c == 1 ? &d.LuceRitto[ix(s)] : c == 2 ? &d.BaseRitto[ix(s)][ix(k)]
                                           : c == 3 ? &d.AltezzaRitto[ix(s)][ix(k)] : nullptr;
        case 3:
            return c == 1 ? &d.CaricoPermTrave[ix(s)][ix(k)] : c == 2 ? &d.CaricoVarTrave[ix(s)][ix(k)]
                                                        : c == 3 ? &d.CodiceCaricoTrave[ix(s)][ix(k)] : nullptr;
        case 4: return c == 1 ? &d.MomentoNodo[ix(s)][ix(k)] : c == 2 ? &d.CodiceMomentoNodo[ix(s)][ix(k)] : nullptr;
        case 5: return c == 1 ? &d.ForzaOrizzontale[ix(s)] : c == 2 ? &d.CodiceForzaOrizz[ix(s)] : nullptr;
        default: return nullptr;
    }
}

// The favourable mark behind cell (r, c), if that column holds it.
template <class D>
auto favorevole(int pagina, int c, int s, int k, D& d) -> decltype(&d.FavorevoleForzaOrizz[0]) {
    const auto ix = [](int i) { return static_cast<std::size_t>(i); };
    if (pagina == 3 && c == 4) return &d.FavorevoleTrave[ix(s)][ix(k)];
    if (pagina == 4 && c == 3) return &d.FavorevoleMomentoNodo[ix(s)][ix(k)];
    if (pagina == 5 && c == 3) return &d.FavorevoleForzaOrizz[ix(s)];
    return nullptr;
}

// Storey and item of data row r of a page.
void piano_elemento(int pagina, int r, const DatiTelaio& d, int& s, int& k) {
    const int m = ElementiPerPiano(pagina, d);
    if (pagina == 0) s = 0, k = r;
    else if (pagina == 5) s = r, k = 0;
    else s = PianoDellaRiga(r, m), k = ElementoDellaRiga(r, m);
}

int righe_dati(int pagina, const DatiTelaio& d) {
    if (pagina == 0) return d.NumPilastri;
    if (pagina == 5) return d.NumImpalcati;
    return d.NumImpalcati * ElementiPerPiano(pagina, d);
}

int colonne(int pagina) { return pagina == 0 ? 2 : pagina == 3 ? 5 : 4; }

}  // namespace

void RiempiGriglia(int pagina, const DatiTelaio& d, CellePagina& celle) {
    if (pagina < 0 || pagina >= kPagineTelaio) return;
    const int n = std::min(righe_dati(pagina, d), static_cast<int>(celle.size()) - 1);
    for (int r = 1; r <= n; ++r) {
        int s = 0, k = 0;
        piano_elemento(pagina, r, d, s, k);
        auto& riga = celle[static_cast<std::size_t>(r)];
        for (int c = 1; c < colonne(pagina) && c < static_cast<int>(riga.size()); ++c) {
            if (const ValoreTelaio* v = elemento(pagina, c, s, k, d)) riga[static_cast<std::size_t>(c)] = TestoCellaTelaio(*v);
            else if (const std::string* t = favorevole(pagina, c, s, k, d)) riga[static_cast<std::size_t>(c)] = *t;
        }
    }
}

void AcquisisciGriglia(int pagina, const CellePagina& celle, DatiTelaio& d) {
    if (pagina < 0 || pagina >= kPagineTelaio) return;
    const int n = std::min(righe_dati(pagina, d), static_cast<int>(celle.size()) - 1);
    for (int r = 1; r <= n; ++r) {
        int s = 0, k = 0;
        piano_elemento(pagina, r, d, s, k);
        const auto& riga = celle[static_cast<std::size_t>(r)];
        for (int c = 1; c < colonne(pagina) && c < static_cast<int>(riga.size()); ++c) {
            const std::string& t = riga[static_cast<std::size_t>(c)];
            if (ValoreTelaio* v = elemento(pagina, c, s, k, d)) *v = NumeroTelaio(t);
            else if (std::string* f = favorevole(pagina, c, s, k, d)) *f = t;
        }
    }
    if (pagina == 3) FormaCaricoTotale(d);
}

ValoreTelaio* ElementoNumeroCella(int pagina, int riga, int colonna, DatiTelaio& d) {
    if (pagina < 0 || pagina >= kPagineTelaio || riga < 1 || riga > righe_dati(pagina, d)) return nullptr;
    const bool codice = (pagina == 3 && colonna == 3) || ((pagina == 4 || pagina == 5) && colonna == 2);
    if (codice || colonna < 1 || colonna >= colonne(pagina)) return nullptr;
    int s = 0, k = 0;
    piano_elemento(pagina, riga, d, s, k);
    return elemento(pagina, colonna, s, k, d);
}

ValoreTelaio* ElementoCella(int pagina, int riga, int colonna, DatiTelaio& d) {
    if (pagina < 0 || pagina >= kPagineTelaio || riga < 1 || riga > righe_dati(pagina, d)) return nullptr;
    if (colonna < 1 || colonna >= colonne(pagina)) return nullptr;
    int s = 0, k = 0;
    piano_elemento(pagina, riga, d, s, k);
    return elemento(pagina, colonna, s, k, d);
}

std::string* FavorevoleCella(int pagina, int riga, int colonna, DatiTelaio& d) {
    if (pagina < 0 || pagina >= kPagineTelaio || riga < 1 || riga > righe_dati(pagina, d)) return nullptr;
    int s = 0, k = 0;
    piano_elemento(pagina, riga, d, s, k);
    return favorevole(pagina, colonna, s, k, d);
}

void CambiaConteggiTelaio(DatiTelaio& d, CelleTelaio& celle, int pilastri, int impalcati, bool si) {
    for (int p = 0; p < kPagineTelaio; ++p) AcquisisciGriglia(p, celle[static_cast<std::size_t>(p)], d);
    RidisponiPagineTelaio(d, celle, pilastri, impalcati, si);
}

void RidisponiPagineTelaio(DatiTelaio& d, CelleTelaio& celle, int pilastri, int impalcati, bool si) {
    RidimensionaTelaio(d, pilastri, impalcati);
    for (int p = 0; p < kPagineTelaio; ++p) {
        CellePagina& pagina = celle[static_cast<std::size_t>(p)];
        pagina.clear();  // nothing kept by row position: every cell comes from its storey and item
        SettaggioGriglia(p, d, si, pagina);
        RiempiGriglia(p, d, pagina);
    }
}

}  // namespace dunor
