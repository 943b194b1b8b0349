#include "modules/slab_opening/reinforcement/foro_elimina_duplica.h"

#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kScostamentoCopia = 25;  // how much lower a duplicated bar is drawn

// Rows 1 … ultima of each beam, upper, left, lower, right.
struct IntervalliForo {
    int fine[4];
};
IntervalliForo Intervalli(const ConteggiFerriForo& c, int num_ferri) {
    IntervalliForo r{};
    int s = 0;
    for (int k = 0; k < 3; ++k) r.fine[k] = s += c[2 * k] + c[2 * k + 1];
    r.fine[3] = num_ferri;
    return r;
}

int VistaCon(const IntervalliForo& iv, int r) {
    if (r < 1) return 0;
    for (int k = 0; k < 4; ++k)
        if (r <= iv.fine[k]) return 5 + k;
    return 0;
}

// The index of row r's layer count, -1 for a bar of neither layer.
int Strato(const StatoArmature& a, int r, int vista) {
    const std::string tipo = rt::trim(a.Ferri.TipoFerro(r).str());
    const int trave = vista - 5;
    if (tipo == "dir_sup") return 2 * trave;
    if (tipo == "dir_inf") return 2 * trave + 1;
    return -1;
}

// Row `a_riga` takes row `da`: every member but those that stay with the row number.
void Sposta(FerriLongTab& f, int da, int a_riga) {
    const int pos = f.NumPosizione(a_riga), indicatore = f.MostraIndicatore(a_riga);
    const Testo30 e1 = f.EtichettaFe1(a_riga), e2 = f.EtichettaFe2(a_riga);
    const double xe1 = f.XEtichettaFe1(a_riga), ye1 = f.YEtichettaFe1(a_riga);
    const double xe2 = f.XEtichettaFe2(a_riga), ye2 = f.YEtichettaFe2(a_riga);
    f.CopiaRiga(da, a_riga);
    f.NumPosizione(a_riga) = pos;
    f.MostraIndicatore(a_riga) = indicatore;
    f.EtichettaFe1(a_riga) = e1, f.EtichettaFe2(a_riga) = e2;
    f.XEtichettaFe1(a_riga) = xe1, f.YEtichettaFe1(a_riga) = ye1;
    f.XEtichettaFe2(a_riga) = xe2, f.YEtichettaFe2(a_riga) = ye2;
}

bool Selezionato(const StatoArmature& a) {
    return a.TipoSelezione == "Long" && a.FerroSel >= 1 && a.FerroSel <= a.NumFerri &&
           a.NumFerri <= a.Ferri.Capacita();
}

}  // namespace

int VistaFerroForo(const ConteggiFerriForo& c, int r, int num_ferri) {
    if (r > num_ferri) return 0;
    return VistaCon(Intervalli(c, num_ferri), r);
}

EsitoModificaFerroForo EliminaSelForo(StatoArmature& a, ConteggiFerriForo& c) {
    EsitoModificaFerroForo e;
    if (!Selezionato(a)) return e;
    const int sel = a.FerroSel;
    e.vista = VistaFerroForo(c, sel, a.NumFerri);
    const int strato = Strato(a, sel, e.vista);
    if (strato >= 0) {
        if (c[strato] <= 2) return e;  // a layer keeps two bars
        --c[strato];
    }
    for (int i = sel; i < a.NumFerri; ++i) Sposta(a.Ferri, i + 1, i);
    --a.NumFerri;
    a.FerroSel = 0;
    e.fatto = true;
    return e;
}

EsitoModificaFerroForo DuplicaSelForo(StatoArmature& a, ConteggiFerriForo& c) {
    EsitoModificaFerroForo e;
    if (!Selezionato(a)) return e;
    const int sel = a.FerroSel;
    e.vista = VistaFerroForo(c, sel, a.NumFerri);
    if (a.NumFerri + 1 > a.Ferri.Capacita()) {
        e.messaggio = "Numero massimo di ferri raggiunto: il ferro non è stato duplicato.";
        return e;
    }
    const int strato = Strato(a, sel, e.vista);
    if (strato >= 0) ++c[strato];
    IntervalliForo iv = Intervalli(c, a.NumFerri + 1);
    const int trave = e.vista - 5;
    const int inizio = trave == 0 ? 1 : iv.fine[trave - 1] + 1;
    FerriLongTab& f = a.Ferri;
    for (int i = a.NumFerri + 1; i > sel; --i) {
        Sposta(f, i - 1, i);
        if (i < inizio || i > iv.fine[trave]) continue;
        f.YEtichettaFi(i) -= kScostamentoCopia;
        f.YEtichettaPos(i) -= kScostamentoCopia;
        for (int v = 1; v <= f.NumVertici(i) && v <= f.VerticiMax(); ++v) f.YVertice(i, v) -= kScostamentoCopia;
    }
    ++a.NumFerri;
    f.NumPosizione(a.NumFerri) = a.NumFerri;
    a.FerroSel = 0;
    e.fatto = true;
    return e;
}

}  // namespace dunor
