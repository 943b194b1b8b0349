#include "dialogs/dati_sismici.h"

#include <cmath>

#include "common/records/scambio_sismico.h"

namespace dunor {

namespace {

int intero(const ValoreSismico& v) { return static_cast<int>(std::lround(v.numero())); }

double riduzione_pendio(double a, const std::string& suolo) {
    const bool roccia = suolo == "A";
    if (a <= 0.1) return 0.20;
    if (a <= 0.2) return roccia ? 0.27 : 0.24;
    return roccia ? 0.30 : 0.28;
}

}  // namespace

ControlliDatiSismici RipristinaDatiSismici() {
    const ScambioSismico& v = ValoriSismici;
    ControlliDatiSismici c;
    c.Ricerca = intero(v(0));
    c.Longitudine = v(2).testo();
    c.Latitudine = v(3).testo();
    c.PosizioneComune = intero(v(4));
    c.PosizioneCodice = intero(v(5));
    c.PosizioneIsola = intero(v(6));
    c.VitaNominale = v(7).testo();
    c.StatoLimite = v(8).testo();
    c.CategoriaSuolo = v(9).testo();
    c.CategoriaTopografica = v(10).testo();
    c.ValoreTopografico = v(11).testo();
    c.Smorzamento = v(25).testo();
    c.FattoreStruttura1 = v(26).testo();
    c.FattoreStruttura2 = v(27).testo();
    c.RegolaritaAltezza = intero(v(28));
    c.Periodo = v(29).testo();
    c.TipoSpettro = intero(v(30));
    return c;
}

void ConfermaDatiSismici(const ControlliDatiSismici& c, const CalcoliDatiSismici& k,
                         bool muro_di_cantina) {
    ScambioSismico v;
    v(0) = c.Ricerca;
    v(2) = c.Longitudine;
    v(3) = c.Latitudine;
    v(4) = c.PosizioneComune;
    v(5) = c.PosizioneCodice;
    v(6) = c.PosizioneIsola;
    v(7) = c.VitaNominale;
    v(8) = c.StatoLimite;
    v(9) = c.CategoriaSuolo;
    v(10) = c.CategoriaTopografica;
    v(11) = c.ValoreTopografico;
    v(12) = k.Slot12;
    v(13) = k.Ss;
    v(14) = k.St;
    v(15) = k.Cc;
    v(16) = k.Ag;
    v(17) = k.F0;
    v(18) = k.Tc;
    const double ag = k.Ag * k.Ss * k.St;
    v(19) = ag;
    v(20) = k.Slot20;
    const double beta_s = riduzione_pendio(k.Ag / 10, c.CategoriaSuolo);
    v(1) = beta_s;
    // A basement wall cannot move: the full acceleration. Limit states other than SLV and SLD
    // get it too, the safe side.
    double beta_m = 1;
    if (!muro_di_cantina) {
        if (c.StatoLimite == "SLV --> Pvr=10%") beta_m = 0.38;
        if (c.StatoLimite == "SLD --> Pvr=63%") beta_m = 0.47;
    }
    const double kh_muro = ag / 10 * beta_m;
    v(21) = kh_muro;
    v(22) = kh_muro / 2;
    const double kh_pendio = beta_s * ag / 10;
    v(23) = kh_pendio;
    v(24) = kh_pendio / 2;
    v(25) = c.Smorzamento;
    v(26) = c.FattoreStruttura1;
    v(27) = c.FattoreStruttura2;
    v(28) = c.RegolaritaAltezza;
    v(29) = c.Periodo;
    v(30) = c.TipoSpettro;
    for (int i = 0; i < 3; ++i) v(31 + i) = k.Ordinate[i];
    v(34) = k.Comune;
    v(35) = k.ClasseUso;
    v(36) = 50.0;
    v(37) = k.Ss * k.St;
    ValoriSismici = v;
}

}  // namespace dunor
