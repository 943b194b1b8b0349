#include "dialogs/sismica/scambio_sismico.h"

#include <cmath>

#include "runtime/numbers.h"

namespace dunor {

namespace {

int intero(const ValoreSismico& v, int se_vuoto) {
    const std::optional<double> n = NumeroSlot(v);
    if (!n || !std::isfinite(*n) || std::abs(*n) > 1e9) return se_vuoto;
    return static_cast<int>(std::lround(*n));
}

// A list position: outside the list's items selects nothing.
int posizione(const ValoreSismico& v, int n) {
    const int p = intero(v, 0);
    return p >= 0 && p < n ? p : -1;
}

}  // namespace

std::optional<double> NumeroSlot(const ValoreSismico& v) {
    if (v.vuoto()) return std::nullopt;
    if (!v.e_testo()) return v.numero();
    return rt::try_number(v.testo());
}

ControlliSismici RipristinaDatiSismici(const ScambioSismico& v, int n_comuni, int n_isole,
                                       StatoDatiSismici& s) {
    ControlliSismici c;
    c.TipoSpettro = intero(v(30), 0);
    if (c.TipoSpettro < 0 || c.TipoSpettro >= kNumTipiCalcolo) c.TipoSpettro = 0;
    c.Ricerca = intero(v(0), 0);
    if (c.Ricerca < 0 || c.Ricerca > kRicercaIsole) c.Ricerca = 0;
    c.PosizioneIsola = posizione(v(6), n_isole);
    c.PosizioneComune = posizione(v(4), n_comuni);
    c.PosizioneIstat = posizione(v(5), n_comuni);
    c.Longitudine = v(2).testo();
    c.Latitudine = v(3).testo();
    for (int r = 0; r < 4; ++r) c.Celle[r] = v(8 + r).testo();
    c.VitaNominale = v(7).testo();
    c.Csi = v(25).testo();
    c.Q0 = v(26).testo();
    c.Q = v(27).testo();
    c.Regolarita = intero(v(28), 0) != 0 ? 1 : 0;
    c.Periodo = v(29).testo();

    s.TipoSpettro = c.TipoSpettro;
    s.StatoLimite = c.Celle[0];
    s.CatSuolo = c.Celle[1];
    s.CatTopografica = c.Celle[2];
    s.QuotaRelativa = rt::typed_number(c.Celle[3]);
    return c;
}

std::optional<ValoriSLD> AccelerazioneSLD(const StatoDatiSismici& s) {
    const std::optional<double> cu = CoeffUsoClasse(s.ClasseUso);
    if (!cu) return std::nullopt;
    const ValoriStatoLimite sld = ParametriStatoLimite(s.Media, {"SLD", s.VitaNominale, *cu});
    if (!sld.Validi) return std::nullopt;
    const AmplificazioneSito a = Amplificazione(s.CatSuolo, s.CatTopografica, s.QuotaRelativa,
                                                sld.Ag, sld.F0, sld.TcStar);
    if (!a.SuoloNoto || !a.TopografiaNota) return std::nullopt;
    return ValoriSLD{sld.PeriodoRitorno, a.Amax};
}

std::string ConfermaDatiSismici(StatoDatiSismici& s, const ControlliSismici& c,
                                const CalcoliEseguiti& eseguiti, bool muro, ScambioSismico& v) {
    // The results on screen belong to the site before the one in the boxes.
    if (s.Ricerca.Eseguita && !s.Ricerca.Valida)
        return s.Ricerca.MessaggioErrore.empty() ? kCoordinateNonValide : s.Ricerca.MessaggioErrore;

    const bool validi = s.RisultatiValidi && s.Limite.Validi;
    const ValoriStatoLimite& l = s.Limite;
    bool muro_calcolato = eseguiti.Muro, pendio_calcolato = eseguiti.Pendio;
    double se = std::nan("");
    if (validi) {
        // Whatever kind is shown, the amplification handed over is that of the elastic
        // horizontal spectrum.
        s.Amplificazione = Amplificazione(s.CatSuolo, s.CatTopografica, s.QuotaRelativa, l.Ag,
                                          l.F0, l.TcStar, s.Amplificazione);
        const double eta = FattoreEta(rt::typed_number(s.Csi));
        if (!std::isnan(eta)) {
            s.Se = SpettroElasticoOrizz(s.Amplificazione, l.Ag, l.F0, std::max(eta, EtaMinimo),
                                        s.Periodo);
            se = s.Se;
        }
        if (muro) {
            s.Muro = CoeffOpereSostegno(s.StatoLimite, s.TipoMuro, s.Amplificazione.Amax);
            s.Pendio = CoeffStabilitaSito(l.Ag, s.CatSuolo, s.Amplificazione.Amax);
            muro_calcolato = pendio_calcolato = true;
        }
    }
    const auto numero = [](bool si, double x) { return si ? ValoreSismico(x) : ValoreSismico(); };
    const AmplificazioneSito& a = s.Amplificazione;

    // Which municipality, if any, the confirmed site is.
    bool comune_del_sito = true;
    if (c.Ricerca == kRicercaIsole)
        comune_del_sito = c.IsolaComune > 0 && c.IsolaComune == c.PosizioneIsola + 1;
    else if (c.Ricerca == 0)
        comune_del_sito = s.Sito.Longitudine == c.LonComune && s.Sito.Latitudine == c.LatComune;
    const bool coordinate = c.Ricerca != kRicercaIsole || comune_del_sito;

    ScambioSismico w;
    w(0) = static_cast<double>(c.Ricerca);
    w(1) = numero(validi && pendio_calcolato, s.Pendio.Beta);
    if (coordinate) {
        w(2) = s.Sito.Longitudine;
        w(3) = s.Sito.Latitudine;
    }
    w(4) = static_cast<double>(c.PosizioneComune);
    w(5) = static_cast<double>(c.PosizioneIstat);
    w(6) = static_cast<double>(c.PosizioneIsola);
    w(7) = s.VitaNominale;
    for (int r = 0; r < 4; ++r) w(8 + r) = c.Celle[r];
    w(12) = numero(validi, l.PeriodoRitorno);
    w(13) = numero(validi, a.Ss);
    w(14) = numero(validi, a.St);
    w(15) = numero(validi, a.Cc);
    w(16) = numero(validi, l.Ag);
    w(17) = numero(validi, l.F0);
    w(18) = numero(validi, l.TcStar);
    w(19) = numero(validi, a.Amax);
    w(20) = numero(validi && muro_calcolato, s.Muro.Beta);
    w(21) = numero(validi && muro_calcolato, s.Muro.Kh);
    w(22) = numero(validi && muro_calcolato, s.Muro.Kv);
    w(23) = numero(validi && pendio_calcolato, s.Pendio.Kh);
    w(24) = numero(validi && pendio_calcolato, s.Pendio.Kv);
    w(25) = rt::typed_number(s.Csi);
    w(26) = s.Q0;
    w(27) = s.Q;
    w(28) = static_cast<double>(c.Regolarita);
    w(29) = s.Periodo;
    w(30) = static_cast<double>(s.TipoSpettro);
    w(31) = numero(validi && !std::isnan(se), se);
    w(32) = numero(validi && eseguiti.Inelastico, s.Sd);
    w(33) = numero(validi && eseguiti.Verticale, s.Verticale.Sve);
    w(34) = comune_del_sito ? c.NomeComune : std::string();
    w(35) = c.ClasseUso;
    // The wall's SLD coefficients: the return period of SLD for the dialog's VR and amax at it,
    // with the amplification of that state (not the one of the limit state shown).
    const std::optional<ValoriSLD> sld = validi ? AccelerazioneSLD(s) : std::nullopt;
    w(36) = numero(sld.has_value(), sld ? sld->PeriodoRitorno : 0);
    w(37) = numero(sld.has_value(), sld ? sld->Amax : 0);
    v = w;
    return {};
}

}  // namespace dunor
