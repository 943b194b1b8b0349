#include "modules/retaining_wall/analysis/muro_analisi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/materials/materiali.h"
#include "modules/retaining_wall/analysis/combinazioni_muro.h"
#include "modules/retaining_wall/analysis/esegui_modulo2.h"
#include "modules/retaining_wall/analysis/mensole.h"
#include "modules/retaining_wall/analysis/spinta_passiva.h"

namespace dunor {
namespace {

constexpr double kPi = std::numbers::pi;

double Voce(const std::vector<double>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0.0;
}

// The seismic-only slots of the static combinations do not apply.
void SegnaNonApplicabili(RisultatiMuro& r) {
    for (ArrayCombOpz* a : {&r.SpintaIdrodinamica, &r.ForzaInerziaComb, &r.InerziaMuroComb,
                            &r.InerziaTerrenoComb, &r.SpintaCoesione, &r.SpintaIdrodinamicaIdeale,
                            &r.InerziaIdeale, &r.InerziaMuroIdeale, &r.InerziaTerrenoIdeale,
                            &r.InerziaSovraccaricoIdeale})
        a->fill(0.0);
    for (int i : {0, 1, 2}) r.SpintaIdrodinamica[i].reset();
    for (int i : {1, 2, 3, 8}) r.SpintaIdrodinamicaIdeale[i].reset();
    for (int i : {1, 2}) {
        r.ForzaInerziaComb[i].reset();
        r.InerziaMuroComb[i].reset();
        r.InerziaTerrenoComb[i].reset();
    }
    for (int i : {1, 2, 3}) {
        r.InerziaIdeale[i].reset();
        r.InerziaMuroIdeale[i].reset();
        r.InerziaTerrenoIdeale[i].reset();
        r.InerziaSovraccaricoIdeale[i].reset();
    }
}

}  // namespace

std::string ControllaDatiAnalisiMuro(const DatiMuro& d) {
    if (d.AltezzaMuro <= 0) return "L'altezza del muro deve essere maggiore di zero.";
    if (d.LarghezzaFondazione <= 0) return "La larghezza della fondazione deve essere maggiore di zero.";
    if (d.LarghezzaFondazione <= d.SpessorePiede)
        return "La larghezza della fondazione deve superare lo spessore al piede del muro.";
    if (d.NumStrati < 1 || static_cast<int>(d.Strati.size()) <= d.NumStrati)
        return "Completare l'immissione dati per gli strati del terreno.";
    if (d.StratoFondazione < 1 || d.StratoFondazione > d.NumStrati)
        return "Completare l'immissione dati per gli strati del terreno.";
    if (d.NumLatiProfilo < 1 || static_cast<int>(d.LatoLx.size()) <= d.NumLatiProfilo ||
        static_cast<int>(d.LatoDh.size()) <= d.NumLatiProfilo || static_cast<int>(d.LatoQ.size()) <= d.NumLatiProfilo)
        return "Completare l'immissione dati per il profilo del terreno.";
    for (int i = 1; i <= d.NumLatiProfilo; ++i)
        if (d.LatoLx[i] < 0) return "Assegnare un valore non nullo al lato del profilo o eliminare quel lato.";
    for (int i = 1; i <= d.NumStrati; ++i)
        if (d.Strati[i].NumLatiProfiloInf < 0 || d.Strati[i].NumLatiProfiloInf > kMaxLatiProfiloInf)
            return "Completare l'immissione dati per gli strati del terreno.";
    // The factors the run divides by (the passive thrusts take every set, whatever the method).
    for (const CoeffParziali* c : {&d.CoeffStatici, &d.CoeffSismici})
        for (int set = 0; set <= 3; ++set)
            if (!(c->GammaTanPhi[set] > 0) || !(c->GammaCoesione[set] > 0) || !(c->GammaPeso[set] > 0))
                return "I coefficienti parziali devono essere maggiori di zero.";
    return {};
}

void GeometriaMuro(RisultatiMuro& r) {
    const CalcoloMuro& c = r.Calcolo;
    const DatiMuro& m = c.Muro;
    r.AngoloParamento = c.AngoloParamento;
    r.AngoloSbalzoValle = c.AngoloSbalzoValle;
    r.AngoloSbalzoMonte = c.AngoloSbalzoMonte;
    r.AngoloSperone = c.AngoloSperone;
    r.SperoneIntermedio = c.SperoneIntermedio;
    r.AttritoFondazioneRad = m.AttritoFondazione * kPi / 180;
    for (int i = 0; i <= 3; ++i)
        r.AttritoFondazioneCalcolo[i] = std::atan(std::tan(r.AttritoFondazioneRad) / m.CoeffStatici.GammaTanPhi[i]);

    // Section counts and the arrays of the run.
    const double B = m.LarghezzaFondazione;
    r.NumSezioniParamento = kNumSezioniParamentoMuro;
    r.NumSezioniFondazione = kNumSezioniFondazioneMuro;
    r.NumSezioniValle = static_cast<int>(std::floor(10 * LarghezzaSbalzoValle(m) / (B - m.SpessorePiede) + 1e-12));
    r.NumSezioniValle = std::clamp(r.NumSezioniValle, 0, 10);
    r.NumSezioniMonte = 10 - r.NumSezioniValle;
    r.MomentiParamento.assign(11, 0);
    r.NormaliParamento.assign(11, 0);
    r.TagliParamento.assign(11, 0);
    r.MomentiParamentoSLE.assign(5, 0);
    r.NormaliParamentoSLE.assign(5, 0);
    r.TagliParamentoSLE.assign(5, 0);
    r.MomentiParamentoComb.assign(11, ArrayComb{});
    r.NormaliParamentoComb.assign(11, ArrayComb{});
    r.TagliParamentoComb.assign(11, ArrayComb{});
    r.MomentiMonte.assign(r.NumSezioniMonte + 1, 0);
    r.TagliMonte.assign(r.NumSezioniMonte + 1, 0);
    r.MomentiValle.assign(r.NumSezioniValle + 1, 0);
    r.TagliValle.assign(r.NumSezioniValle + 1, 0);

    // The sliding plane under the foundation and the embedment of its passive thrust.
    double Dp = m.ProfonditaPosa;
    r.QuotaBaseInclinata = m.PosizioneSperone / B;
    if (c.SperonePresente && m.SpessoreSperoneIncastro > 0) {
        if (m.PosizioneSperone == 0) {
            r.InclinazioneBase = 0;
            r.QuotaBaseInclinata = 0;
            Dp = m.LunghezzaSperone + m.ProfonditaPosa;
        } else {
            const double phi = m.Strati[m.StratoFondazione].AngoloAttrito * kPi / 180;
            const double t = std::tan(kPi / 4 - phi / 2);
            if (m.PosizioneSperone < m.LunghezzaSperone / t) {
                r.InclinazioneBase = kPi / 4 - phi / 2;
                Dp = m.LunghezzaSperone + m.ProfonditaPosa;
            } else {
                r.InclinazioneBase = std::atan(m.LunghezzaSperone / m.PosizioneSperone);
            }
        }
    } else {
        r.InclinazioneBase = std::atan((m.AltezzaFondMonte - m.AltezzaFondValle) / B);
        r.QuotaBaseInclinata = 1;
    }
    r.ProfonditaPassivaFondazione = Dp;
}

void SovraccaricoSbalzoMonte(RisultatiMuro& r) {
    const DatiMuro& m = r.Calcolo.Muro;
    const double R = m.AltezzaMuro * m.PendenzaInterna + m.LarghezzaSbalzoMonte;
    // Each loaded stretch with its own arm from the toe edge and the ground's height above the
    // base at its middle, so that the combinations take the surcharge where it stands.
    const double xT = m.LarghezzaFondazione - R, y0 = m.AltezzaFondCentro + m.AltezzaMuro;
    double q = 0, mx = 0, my = 0, x = 0, y = 0;
    for (int i = 1; i <= m.NumLatiProfilo; ++i) {
        const double lx = Voce(m.LatoLx, i), dh = Voce(m.LatoDh, i), carico = Voce(m.LatoQ, i);
        if (carico > 0 && R - x > 0 && lx > 0) {
            const double l = std::min(lx, R - x), w = carico * l / 100;
            q += w;
            mx += w * (xT + x + l / 2);
            my += w * (y0 + y + dh * (l / 2) / lx);
        }
        x += lx;
        y += dh;
    }
    r.Pesi.PesiTerreno[0] = q;
    r.Pesi.BracciPesiTerreno[0] = q > 0 ? mx / q / 100 : 0;
    r.Pesi.QuotePesiTerreno[0] = q > 0 ? my / q / 100 : 0;
}

bool SpintePassive(RisultatiMuro& r) {
    CalcoloMuro& c = r.Calcolo;
    DatiMuro& m = c.Muro;
    const bool cantina = EMuroCantina(m);
    struct Chiamata {
        GruppoPassiva gruppo;
        int indice, set;
        bool sismica;
    };
    const Chiamata chiamate[] = {
        {GruppoPassiva::Fondazione, 8, 0, false}, {GruppoPassiva::Fondazione, 1, 2, false},
        {GruppoPassiva::Fondazione, 2, 3, false}, {GruppoPassiva::Fondazione, 3, 1, false},
        {GruppoPassiva::Fondazione, 4, 3, true},  {GruppoPassiva::Fondazione, 5, 1, true},
        {GruppoPassiva::Fondazione, 6, 3, true},  {GruppoPassiva::Fondazione, 7, 1, true},
        {GruppoPassiva::Paramento, 0, 0, false},  {GruppoPassiva::Paramento, 1, 3, false},
        {GruppoPassiva::Paramento, 2, 1, false},  {GruppoPassiva::Paramento, 3, 3, true},
        {GruppoPassiva::Paramento, 4, 1, true},   {GruppoPassiva::Paramento, 5, 3, true},
        {GruppoPassiva::Paramento, 6, 1, true},
    };
    const double dpar = m.ProfonditaPosa - m.AltezzaFondValle;
    for (const Chiamata& k : chiamate) {
        if (k.sismica && cantina) continue;
        const bool fon = k.gruppo == GruppoPassiva::Fondazione;
        const RisultatoPassiva p =
            CalcolaSpintaPassiva(c, fon ? r.ProfonditaPassivaFondazione : dpar, k.set, k.gruppo, k.indice);
        if (!p.Riuscito) {
            r.Messaggio = p.Messaggio;
            return false;
        }
        (fon ? r.SpintaPassivaIdeale : r.SpintaPassivaTot)[k.indice] = p.Spinta;
        // The last call's design angle stays in the foundation layer (the allowable-stress
        // bearing check reads it there).
        m.Strati[m.StratoFondazione].AngoloAttritoCalcolo = p.AngoloAttritoCalcolo;
    }
    r.QuotaSpintaPassiva = m.SpintaPassiva == 0 ? 0.0 : m.QuotaSpintaPassiva;
    return true;
}

bool CarichiMensoleMuro(RisultatiMuro& r) {
    if (!CalcolaMensole(r.Calcolo, r.Mensole)) {
        r.Messaggio = "Lo spessore in testa del muro deve essere maggiore di zero.";
        return false;
    }
    r.AngoloMensolaAerea = r.Mensole.AngoloMensolaAerea;
    r.AngoloMensolaEs = r.Mensole.AngoloMensolaEs;
    return true;
}

void PuntiPiegaFerri(RisultatiMuro& r) {
    const DatiMuro& m = r.Calcolo.Muro;
    const double i = m.Sperone == 1 ? 0.0 : r.InclinazioneBase;
    const double c = r.AngoloParamento;
    const double e = std::atan(m.PendenzaEsterna);
    const double k = m.Copriferro;
    const double B = m.LarghezzaFondazione, Lh = m.LarghezzaSbalzoMonte, hc = m.AltezzaFondCentro;
    const double X0 = (B - Lh) + hc * std::tan(c);
    const double X1 = (B - Lh - m.SpessorePiede) - hc * std::tan(e);
    const double ti = std::tan(i), tc = std::tan(c);
    r.XPiegaInterna = X0 / (1 - ti * tc) - (std::cos(i) + std::sin(c)) * k / std::cos(i + c);
    r.YPiegaInterna = ti * X0 / (1 - ti * tc) - (std::sin(i) + std::cos(c)) * k / std::cos(i + c);
    r.XPiegaEsterna = X1 * (1 - std::sin(e) * std::sin(i) / std::cos(e - i)) + (std::cos(i) + std::sin(e)) * k / std::cos(e - i);
    r.YPiegaEsterna = X1 * std::cos(e) * std::sin(i) / std::cos(e - i) + (std::sin(i) - std::cos(e)) * k / std::cos(e - i);
}

double DiametroLegatureDelProgramma(double fi) { return DiametroMinimoDelProgramma(fi); }

RisultatiMuro AnalizzaMuro(const DatiMuro& d, const MaterialiCalcolo& materiali, const OpzioniMuro& o) {
    RisultatiMuro r;
    r.Messaggio = ControllaDatiAnalisiMuro(d);
    // A gravity wall has no bars to check.
    if (r.Messaggio.empty() && !EMuroGravita(d)) r.Messaggio = ControllaAcciaioSLU(materiali, d.MetodoCalcolo);
    if (!r.Messaggio.empty()) {
        r.CalcoloInterrotto = true;
        return r;
    }
    r.Calcolo = CopiaCalcoloMuro(d);
    r.PendioVerificato = EMuroCantina(d);
    r.LunghezzaGancioLegature = 10 * o.FiLegatura / 10;
    r.InclinazioneTerrenoValle = 0;
    SegnaNonApplicabili(r);
    GeometriaMuro(r);
    SovraccaricoSbalzoMonte(r);
    if (!SpintePassive(r) || !CarichiMensoleMuro(r)) {
        r.CalcoloInterrotto = true;
        return r;
    }
    PuntiPiegaFerri(r);
    if (r.Calcolo.Muro.MetodoCalcolo == 1 && !CombinazioniMuro(r)) {
        r.CalcoloInterrotto = true;
        return r;
    }
    if (!EseguiModulo2(r, materiali, DiametriMinimiMuro{o.FiMinPrinc, o.FiMinRipart})) {
        r.CalcoloInterrotto = true;
        r.Riuscito = false;
        return r;
    }
    r.Riuscito = true;
    return r;
}

}  // namespace dunor
