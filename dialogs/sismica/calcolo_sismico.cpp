#include "dialogs/sismica/calcolo_sismico.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "runtime/format.h"
#include "runtime/numbers.h"

namespace dunor {

const std::array<const char*, kNumTipiCalcolo> kVociSpettro = {
    "Kh,Kv Opere di sostegno",       "Kh,Kv Stabilità del sito",
    "Kh,Kv Fronti di scavo/Rilevati", "Spettro Elastico comp. ORIZZ.",
    "Spettro Inelastico comp. ORIZZ.", "Spettro di Progetto comp. VERT.",
};

namespace {

bool coefficienti(int tipo) { return tipo >= kOpereSostegno && tipo <= kFrontiScavo; }

std::string_view codice(std::string_view stato_limite) { return stato_limite.substr(0, 3); }

std::string eta_testo(double v) { return rt::format_number(v, " = 0.000"); }

// GridRis row 1 from the results of the kind.
RigaGridRis valori_grid(const StatoDatiSismici& s) {
    const auto f = [](double v, const char* p) { return rt::format_number(v, p); };
    const AmplificazioneSito& a = s.Amplificazione;
    const ValoriStatoLimite& l = s.Limite;
    RigaGridRis r;
    r[0] = f(static_cast<double>(l.PeriodoRitorno), "0");
    r[4] = f(l.Ag, "0.000");
    r[5] = f(l.F0, "0.00");
    r[6] = f(l.TcStar, "0.00");
    if (s.TipoSpettro == kVerticale) {
        const SpettroVerticaleSito& v = s.Verticale;
        r[1] = f(v.Ss, "0.00");
        r[2] = f(v.St, "0.00");
        r[3] = f(v.Fv, "0.00");
        r[7] = f(v.Amax, "0.000");
        r[8] = f(v.TBv, "0.00");
        r[9] = f(v.TCv, "0.00");
        r[10] = f(v.TDv, "0.00");
        return r;
    }
    r[1] = f(a.Ss, "0.00");
    r[2] = f(a.St, "0.00");
    r[3] = f(a.Cc, "0.00");
    r[7] = f(a.Amax, "0.000");
    if (coefficienti(s.TipoSpettro)) {
        const CoeffSismici& k = s.TipoSpettro == kOpereSostegno   ? s.Muro
                                : s.TipoSpettro == kStabilitaSito ? s.Pendio
                                                                  : s.Fronti;
        r[8] = f(k.Beta, "0.00");
        r[9] = f(k.Kh, "0.000");
        r[10] = f(k.Kv, "0.000");
    } else {
        r[8] = f(a.TB, "0.00");
        r[9] = f(a.TC, "0.00");
        r[10] = f(a.TD, "0.00");
    }
    return r;
}

}  // namespace

std::string TestoFattore(double v) { return rt::format_number(v, "0.###"); }

RigaGridRis SimboliGridRis(int tipo) {
    RigaGridRis r = {"T_R [anni]", "S_S", "S_T", "C_C", "a_g [g/10]", "F_o",
                     "T_c* [s]", "a_max [g/10]", "T_B", "T_C", "T_D"};
    if (tipo == kVerticale) r[3] = "F_v";
    if (coefficienti(tipo)) {
        r[8] = tipo == kOpereSostegno ? "β_m" : "β_s";
        r[9] = "k_h";
        r[10] = "k_v";
    }
    return r;
}

RigaGridRis TooltipGridRis(int tipo) {
    const bool k = coefficienti(tipo);
    return {"Periodo di ritorno",
            "Coeff. di amplificazione stratigrafica",
            "Coeff. di amplificazione topografica",
            tipo == kVerticale ? "Fattore amplificazione spettrale massima"
                               : "Coeff. di categoria del sottosuolo",
            "Accelerazione massima attesa in superficie",
            "Fattore di amplificazione spettrale massima",
            "Periodo inizio spettro a velocità costante",
            "Accelerazione orizzontale massima attesa al sito",
            k ? "Coeff. Beta" : "periodo inizio tratto ad accelerazione costante",
            k ? "Coeff. sismico orizzontale" : "periodo inizio tratto a velocità costante",
            k ? "Coeff. sismico verticale" : "periodo inizio tratto a spostamento costante"};
}

std::vector<std::string> CalcolaParametriSismici(StatoDatiSismici& s, const ArchivioSismico& archivio) {
    EsitoRicerca esito = Ricerca4P(archivio, s.Sito);
    std::vector<std::string> messaggi;
    // No search ran (a coordinate is still 0): the values found last stay.
    if (esito.Eseguita) {
        if (!esito.MessaggioErrore.empty()) messaggi.push_back(esito.MessaggioErrore);
        s.Media = MediaPunti(esito, s.Sito);
        s.Ricerca = std::move(esito);
    }
    for (std::string& m : CalcolaDaValoriSito(s)) messaggi.push_back(std::move(m));
    return messaggi;
}

std::vector<std::string> CalcolaDaValoriSito(StatoDatiSismici& s) {
    std::vector<std::string> messaggi;
    TestiDatiSismici& t = s.Testi;
    const int tipo = s.TipoSpettro;
    bool eta_valido = true;    // the kind's results need no η, or have one
    bool con_elastico = false; // the elastic spectrum can be computed

    // The factors of the kind, and what their boxes show.
    if (coefficienti(tipo) || tipo == kElasticoOrizz) {
        const double eta = FattoreEta(rt::typed_number(s.Csi));
        // Without an η (ξ at or below -5 %) there is no elastic spectrum; the coefficients
        // need only its amplification.
        con_elastico = !std::isnan(eta);
        eta_valido = con_elastico || tipo != kElasticoOrizz;
        if (tipo == kElasticoOrizz && !(eta >= EtaMinimo)) messaggi.emplace_back(kCsiNonAdeguato);
        if (con_elastico) {
            s.Eta = std::max(eta, EtaMinimo);
            s.QElastico = 1 / s.Eta;
            if (tipo == kElasticoOrizz) {
                t.EtaElastico = eta_testo(s.Eta);
                t.QElastico = TestoFattore(std::max(s.QElastico, 1.0));
            }
        }
    } else if (tipo == kInelasticoOrizz) {
        const double q0 = s.Q0 == 0 ? 1.0 : s.Q0;
        s.Q = std::clamp(s.KR * q0, 1.0, 6.0);
        s.Q0 = std::clamp(q0, 1.0, 6.0);
        s.EtaInelastico = 1 / s.Q;
        t.Q = TestoFattore(s.Q);
        t.Q0 = TestoFattore(s.Q0);
        t.EtaInelastico = eta_testo(s.EtaInelastico);
    } else if (tipo == kVerticale) {
        if (codice(s.StatoLimite) == "SLD") s.QVerticale = 1;
        else if (codice(s.StatoLimite) == "SLV") s.QVerticale = 1.5;
        s.QVerticale = std::clamp(s.QVerticale, 1.0, 1.5);
        s.EtaVerticale = 1 / s.QVerticale;
        t.QVerticale = TestoFattore(s.QVerticale);
        t.EtaVerticale = eta_testo(s.EtaVerticale);
    }

    // The values at the limit state; none after a failed search, an unknown limit state or use
    // class.
    const std::optional<double> cu = CoeffUsoClasse(s.ClasseUso);
    s.Limite = cu ? ParametriStatoLimite(s.Media, {s.StatoLimite, s.VitaNominale, *cu})
                  : ValoriStatoLimite{};
    s.RisultatiValidi = s.Limite.Validi && eta_valido && tipo >= 0 && tipo < kNumTipiCalcolo;

    t.Simboli = SimboliGridRis(tipo);
    t.Tooltip = TooltipGridRis(tipo);
    if (!s.RisultatiValidi) {
        t.Valori = {};
        t.Spettro.clear();
        t.Zona.clear();
        return messaggi;
    }

    const ValoriStatoLimite& l = s.Limite;
    if (tipo == kVerticale) {
        s.Verticale = SpettroVerticale(s.CatTopografica, s.QuotaRelativa, l.Ag, l.F0,
                                       s.QVerticale, s.Periodo, s.Amplificazione.St);
    } else {
        s.Amplificazione = Amplificazione(s.CatSuolo, s.CatTopografica, s.QuotaRelativa, l.Ag,
                                          l.F0, l.TcStar, s.Amplificazione);
        if (tipo == kInelasticoOrizz)
            s.Sd = SpettroInelasticoOrizz(s.Amplificazione, l.Ag, l.F0, s.Q, s.Periodo);
        else if (con_elastico)
            s.Se = SpettroElasticoOrizz(s.Amplificazione, l.Ag, l.F0, s.Eta, s.Periodo);
        const double amax = s.Amplificazione.Amax;
        if (tipo == kOpereSostegno) s.Muro = CoeffOpereSostegno(s.StatoLimite, s.TipoMuro, amax);
        if (tipo == kStabilitaSito) s.Pendio = CoeffStabilitaSito(l.Ag, s.CatSuolo, amax);
        if (tipo == kFrontiScavo) s.Fronti = CoeffFrontiScavo(s.StatoLimite, amax);
    }

    t.Zona = std::to_string(l.ZonaSismica);
    t.Valori = valori_grid(s);
    if (tipo == kElasticoOrizz) {
        t.Spettro = rt::format_number(s.Se, "0.0000");
        t.PediceSpettro = "e,o";
    } else if (tipo == kInelasticoOrizz) {
        t.Spettro = rt::format_number(s.Sd, "0.0000");
        t.PediceSpettro = "d,o";
    } else if (tipo == kVerticale) {
        t.Spettro = rt::format_number(s.Verticale.Sve, "0.0000");
        t.PediceSpettro = "e,v";
    }
    return messaggi;
}

}  // namespace dunor
