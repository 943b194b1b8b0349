// The run of the checks of the section window: the plan of the driver (its refusals first), each
// planned check on the data of the window, the results panel filled from the records, the M-N
// domain window and the kmod dialog. A refused or failed check leaves its frame with empty
// boxes and VerificaEseguita false: no number of an earlier section is shown as current.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/drawing/stato_disegno.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/stato_risultati_slu.h"
#include "common/report/stato_relazione.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/sections/checks/diagrammi_sezione.h"
#include "modules/sections/checks/dominio_mn.h"
#include "modules/sections/checks/esercizio_fessurazione.h"
#include "modules/sections/checks/flessione_slu.h"
#include "modules/sections/checks/messaggi_verifica.h"
#include "modules/sections/checks/proprieta_omogenee.h"
#include "modules/sections/checks/taglio_torsione_slu.h"
#include "modules/sections/checks/verifica_sezione.h"
#include "modules/sections/checks/verifica_ta.h"
#include "modules/sections/checks/verifiche_comuni.h"
#include "modules/sections/checks/verifiche_legno.h"
#include "modules/sections/materials/materiali_sezione.h"
#include "modules/sections/window/lamiera_acciaio.h"
#include "modules/sections/window/sezioni.h"
#include "modules/steel_members/classe_sezione.h"
#include "modules/steel_members/sezione_efficace.h"
#include "modules/steel_members/verifica_stabilita.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace dunor {

namespace {

std::string F(double v, const char* formato) { return rt::format_number(v + 0.0, formato); }

// The properties of the outline alone (timber and steel: no bars).
sez::ProprietaOmogenee ProprietaSenzaFerri(const sez::Contorno& contorno) {
    sez::DatiGeoMasseCA g;
    g.contorno = contorno;
    g.EscludiFerri = true;
    return sez::GeoMasseCA(g);
}

}  // namespace

sez::PannelloRisultati& Sezioni::Risultati() {
    // Over the lower left corner of the view: the panel at the right has no room left for it.
    if (!risultati_) risultati_ = std::make_unique<sez::PannelloRisultati>(*this, 60, 4500);
    risultati_->Posiziona(Picture1.left_twips() + 60, Picture1.top_twips() + Picture1.height_twips() - 60);
    return *risultati_;
}

sez::FrmKmod& Sezioni::frmKmod() {
    if (!frm_kmod_) {
        frm_kmod_ = std::make_unique<sez::FrmKmod>();
        frm_kmod_->Conferma = [this](const sez::SceltaKmod& s) {
            SezioneVerifica.Kmod = s.Kmod;
            dati_.ClasseServizio = s.ClasseServizio;
            dati_.ClasseDurataCarico = s.ClasseDurataCarico;
        };
    }
    return *frm_kmod_;
}

sez::Dominio& Sezioni::dominio() {
    if (!dominio_) dominio_ = std::make_unique<sez::Dominio>();
    return *dominio_;
}

void Sezioni::MostraKmod() {
    sez::FrmKmod& f = frmKmod();
    f.Prepara(SezioneVerifica.Kmod);
    f.Show(platform::vbModal);
    txtKmod.SetText(SezioneVerifica.Kmod == 0 ? std::string() : rt::number_text(SezioneVerifica.Kmod));
}

void Sezioni::Verifica() {
    leggi_sezione_globale();
    VerificaEseguita = false;
    SezioneVerifica.SezioneVerificata = false;
    // Nothing an earlier run computed or drew stays: each step fills its own part again.
    const DisegnoVerifica disegno_prima = std::move(disegno_verifica_);
    disegno_verifica_ = {};
    esito_legno_ = {};
    const auto& v = dati_.ValoriDati;
    const std::string tipo = SezioneVerifica.TipoVerifica;

    sez::DatiDriver dd;
    dd.TipoVerifica = tipo;
    dd.Materiale = dati_.Materiale;
    dd.MetodoVerifica = dati_.MetodoVerifica;
    dd.DatiCaricati = DatiCaricati == 1 ? 1 : 0;
    dd.InserisciDominio = Relazione.InserisciDominio;
    dd.contorno = dati_.Poligono;
    dd.FerriInf = dati_.FerriInf;
    dd.FerriSup = dati_.FerriSup;
    dd.EscludiFerri = dati_.EscludiFerri;
    dd.Kmod = SezioneVerifica.Kmod;
    const sez::PianoVerifica piano = sez::PianificaVerifica(dd);

    sez::DatiQuadroRis dq;
    dq.TipoVerifica = tipo;
    dq.Materiale = dati_.Materiale;
    dq.EscludiFerri = dati_.EscludiFerri;
    dq.Parziale = chkParziale.Value() == platform::vbChecked && chkParziale.Enabled() ? 1 : 0;
    dq.Taglio = v[13];
    dq.MomentoTorcente = v[18];
    dq.SistemaUniMis = Unita.SistemaUniMis;
    dq.CombinazioneCarichi = Opz_comb_car[1].Value() ? 1 : 0;

    if (!piano.ammessa) {
        // A refusal for the outline or the bars leaves the section as drawn (a redraw would place
        // the bars again); the others take an earlier run's diagrams off the view.
        const bool geometria = piano.messaggio != sez::kMsgSceltaVerifica && piano.messaggio != sez::kMsgKmodMancante;
        disegno_verifica_ = disegno_prima;
        AnnullaVerifica(!geometria);
        // The section stays as it is, drawn as it was: nothing of it is redone.
        if (!piano.messaggio.empty()) sez::MostraMessaggioVerifica(piano.messaggio);
        return;
    }
    Geometria();
    CalcolaMateriali();
    // A timber section's torsion constants, factors and fire section, before its properties.
    if (dati_.Materiale == "Legno") GeoTorsione();

    // Reinforcing bars belong to concrete: a steel or timber section is checked without them.
    const std::vector<sez::FerroSezione> ferri = dati_.Materiale == "Calcestruzzo"
                                                     ? sez::FerriDiStrati(dati_.FerriInf, dati_.FerriSup)
                                                     : std::vector<sez::FerroSezione>{};
    sez::DatiFlessioneSLU df;
    df.contorno = dati_.Poligono;
    df.FerriInf = dati_.FerriInf;
    df.FerriSup = dati_.FerriSup;
    df.EscludiFerri = dati_.EscludiFerri;
    df.ArmaturaPerimetrale = SezioneVerifica.ArmaturaPerimetrale;
    df.TipoSezione = dati_.TipoSezione;
    df.SezioneSimmetrica = riconoscimento_.SezioneSimmetrica;
    df.N = v[12];
    df.M = v[10];

    std::map<int, std::string> valori;
    std::optional<sez::DiagrammaTaglio> diagramma;  // of the allowable-stress shear check
    sez::DiagrammaSezione diagramma_sezione;        // the stress or strain diagram
    const double altezza_testo = disegno_.basi.AltezzaTesto > 0 ? disegno_.basi.AltezzaTesto : 1.5;
    std::vector<std::string> messaggi;
    relazione_sezione::EsitiVerificaSezione esiti;  // what the report of the run reads
    bool valida = true, mostra = true;
    sez::QuadroRisultati quadro;
    auto prendi = [&messaggi](const std::vector<std::string>& m) { messaggi.insert(messaggi.end(), m.begin(), m.end()); };

    for (const sez::PassoVerifica passo : piano.passi) {
        switch (passo) {
            case sez::PassoVerifica::EseguiTA:
            case sez::PassoVerifica::PassoTA_SLU: {
                if (passo == sez::PassoVerifica::EseguiTA && tipo.rfind("TA", 0) != 0) break;
                sez::DatiVerificaTA d;
                // The pass before a steel member check in bending and shear computes the shear
                // stresses too: its frame and the report show them.
                d.TipoVerifica = tipo.rfind("TA", 0) == 0                                  ? tipo
                                 : tipo == "SLU_FlesTag" && dati_.Materiale == "Acciaio" ? "TA_FlesTag"
                                                                                         : "TA_PresFles";
                d.Materiale = dati_.Materiale;
                d.contorno = dati_.Poligono;
                d.ferri = ferri;
                d.CoeffOmog = v[6] > 0 ? v[6] : 15;
                d.EscludiFerri = dati_.EscludiFerri != 0;
                d.Parziale = dq.Parziale == 1 && dati_.Materiale == "Calcestruzzo";
                d.N = v[12];
                d.Mx = v[10];
                d.My = v[11];
                d.Tolleranza = TolleranzaAsseNeutro;
                if (d.TipoVerifica != "TA_PresFles") {
                    sez::DatiTaglioTA t;
                    t.Taglio = v[13];
                    t.MomentoTorcente = v[18];
                    t.Materiale = dati_.Materiale;
                    t.TipoSezione = dati_.TipoSezione;
                    t.CoeffOmog = d.CoeffOmog;
                    t.EscludiFerri = d.EscludiFerri;
                    t.AreaStaffe = v[19];
                    t.PassoStaffe = v[20];
                    t.CopriferroSup = dati_.CopriferroSup;
                    t.AreaFeInf = sez::AreaStrato(dati_.FerriInf);
                    t.ParzialeAttivo = d.Parziale;
                    t.SistemaUniMis = Unita.SistemaUniMis;
                    t.TipoAcciaio = dati_.TipoAcciaio;
                    t.TauC0 = v[3];
                    t.TauC1 = v[4];
                    t.TauTorsione = v[5];
                    t.SigmaFeAmm = v[2];
                    t.AltezzaTesto = disegno_.basi.AltezzaTesto > 0 ? disegno_.basi.AltezzaTesto : 1.5;
                    d.taglio = t;
                }
                const sez::EsitoVerificaTA e = sez::VerificaTA(d);
                prendi(e.messaggi);
                if (!e.valido) {
                    valida = false;
                    break;
                }
                esiti.ta = relazione_sezione::EsitiVerificaSezione::TA{d, e};
                valori[0] = F(e.tensioni.SigmaMax, "#0.#0");
                valori[1] = F(e.tensioni.SigmaMin, "#0.#0");
                valori[2] = F(std::abs(e.tensioni.SigmaFerroMax), "#0.#0");
                valori[3] = F(e.tensioni.ProfAsseNeutro, "#0.#0");
                if (d.TipoVerifica != "TA_TagTor" && (tipo.rfind("TA", 0) == 0 || dati_.Materiale != "Calcestruzzo")) {
                    sez::DatiDiagrammaTensioni dt;
                    dt.contorno = dati_.Poligono;
                    dt.ferri = ferri;
                    dt.EscludiFerri = d.EscludiFerri;
                    dt.XBaricentro = e.proprieta.XBaricentro;
                    dt.YBaricentro = e.proprieta.YBaricentro;
                    dt.LatoOpposto = tipo.rfind("SL", 0) == 0 && v[13] > 0;
                    dt.AltezzaTesto = altezza_testo;
                    dt.SistemaUniMis = Unita.SistemaUniMis;
                    diagramma_sezione = sez::DiagrammaTensioniTA(dt, e.tensioni);
                }
                if (e.taglio) {
                    if (!e.taglio->valido) valida = false;
                    else {
                        for (const auto& [i, t] : e.taglio->caselle) valori[i] = t;
                        if (!e.taglio->diagramma.punti.empty()) diagramma = e.taglio->diagramma;
                    }
                }
                break;
            }
            case sez::PassoVerifica::DominioMN: {
                // The picture of an earlier section never stands for this one.
                std::error_code ec;
                std::filesystem::remove(rt::map_path(FileImmagineDominio()), ec);
                const sez::DominioMN dm = sez::CalcolaDominio(df);
                if (!dm.valido) {
                    messaggi.push_back(dm.messaggio);
                    valida = false;
                    break;
                }
                sez::DatiFinestraDominio w;
                w.dominio = dm;
                w.SforzoNormale = v[12];
                w.Momento = v[10];
                w.SistemaUniMis = Unita.SistemaUniMis;
                const sez::DidascalieDominio l = sez::DidascalieSezioneDominio(
                    dati_.TipoSezione, riconoscimento_.BaseInf > 0 ? riconoscimento_.BaseInf : disegno_.Base,
                    disegno_.Altezza, dati_.Materiale, dati_.EscludiFerri, SezioneVerifica.ArmaturaPerimetrale,
                    dati_.FerriSup, dati_.FerriInf);
                w.Didascalia1 = l.Lb1;
                w.Didascalia2 = l.Lb2;
                w.Didascalia3 = l.Lb3;
                w.FileImmagine = FileImmagineDominio();
                if (tipo != "SLU_Dominio") {
                    // Only its picture, for the report of the bending check that follows.
                    sez::Dominio& nascosta = dominio();
                    nascosta.Imposta(w);
                    nascosta.SetDominio();
                    break;
                }
                quadro = sez::GestioneRisultati(dq);
                Risultati().Mostra(quadro, {});
                mostra = false;
                // The domain goes with the section into the DXF while the run's data stand.
                disegno_verifica_.dominio = w;
                disegno_verifica_.AltezzaTesto = altezza_testo;
                disegno_verifica_.impronta = ImprontaVerifica();
                DisegnoSez();
                sez::MostraMessaggiVerifica(messaggi);
                messaggi.clear();
                VerificaEseguita = true;
                sez::Dominio& finestra = dominio();
                finestra.Imposta(w);
                finestra.Show(platform::vbModal);
                break;
            }
            case sez::PassoVerifica::FlessioneSLU: {
                const sez::EsitoFlessioneSLU e = sez::FlessioneSLU(df);
                prendi(e.messaggi);
                if (!e.valido) {
                    valida = false;
                    break;
                }
                esiti.flessione = e;
                esiti.SigmaAcciaioTeso = std::abs(RisultatiSLU.SigmaAcciaioTeso);
                quadro = sez::GestioneRisultati(dq);
                quadro.Didascalie[6] = "y " + e.Didascalia16;
                quadro.Didascalie[7] = "ε " + e.Didascalia18;
                quadro.Didascalie[8] = "ε " + e.Didascalia19;
                quadro.Didascalie[9] = e.Didascalia20;
                if (e.SoloGradoSicurezza) {
                    valori[9] = F(e.GradoSicurezza, "#0.#0");
                    break;
                }
                if (e.MostraY) valori[6] = F(e.YAsseNeutro, "#0.00");
                else {
                    quadro.Nascoste.insert(6);
                    quadro.Esito = e.Didascalia16;  // "Sezione tutta compressa" / "tutta tesa"
                }
                valori[7] = F(e.Valore18, "#0.#000");
                valori[8] = F(e.Valore19, "#0.#000");
                valori[9] = F(e.GradoSicurezza, "#0.#0");
                sez::DatiDiagrammaDeformazioni dd2;
                dd2.contorno = dati_.Poligono;
                dd2.FerriInclusi = dati_.EscludiFerri == 0;
                dd2.Parziale = dq.Parziale == 1;
                dd2.TipoAcciaio = dati_.TipoAcciaio;
                dd2.AltezzaTesto = altezza_testo;
                diagramma_sezione = sez::DiagrammaDeformazioniSLU(dd2, e);
                break;
            }
            case sez::PassoVerifica::PreparaTaglio:
                break;
            case sez::PassoVerifica::TaglioTorsioneSLU: {
                sez::DatiTaglioSLU d;
                d.contorno = dati_.Poligono;
                d.FerriInf = dati_.FerriInf;
                d.FerriSup = dati_.FerriSup;
                d.ArmaturaPerimetrale = SezioneVerifica.ArmaturaPerimetrale;
                d.Taglio = v[13];
                d.MomentoTorcente = v[18];
                d.SforzoNormale = v[12];
                d.MomentoX = v[10];
                d.AreaStaffe = v[19];
                d.BracciStaffe = frmAreaStaf().scelta().Bracci();
                d.PassoStaffe = v[20];
                d.CopriferroSup = dati_.CopriferroSup;
                d.CopriferroInf = dati_.CopriferroInf;
                d.ProfiloAperto = opzProfilo[0].Value();
                d.SistemaUniMis = Unita.SistemaUniMis;
                const sez::EsitoTaglioSLU e = sez::VerificaTaglioCA_SLU(d);
                prendi(e.messaggi);
                if (!e.valido) {
                    valida = false;
                    break;
                }
                esiti.taglio = e;
                valori.insert(e.caselle.begin(), e.caselle.end());
                quadro = sez::GestioneRisultati(dq);
                quadro.Esito = e.Esito;
                quadro.EsitoRosso = !e.SezioneVerificata || !e.TaglioVerificato;
                SezioneVerifica.SezioneVerificata = e.SezioneVerificata && e.TaglioVerificato;
                break;
            }
            case sez::PassoVerifica::Fessurazione:
            case sez::PassoVerifica::TensioniEsercizio: {
                sez::DatiEsercizio d;
                d.contorno = dati_.Poligono;
                d.FerriInf = dati_.FerriInf;
                d.FerriSup = dati_.FerriSup;
                d.CopriferroSup = dati_.CopriferroSup;
                d.CopriferroInf = dati_.CopriferroInf;
                d.N = v[12];
                d.M = v[10];
                d.CoeffOmog = v[6] > 0 ? v[6] : 15;
                d.TipoSezione = dati_.TipoSezione;
                d.TipoAcciaio = dati_.TipoAcciaio;
                d.SpessoreAlaT = riconoscimento_.SpessoreAlaT;
                d.DiametroStaffe = frmAreaStaf().scelta().Diametro();
                d.Combinazione = dq.CombinazioneCarichi;
                d.SistemaUniMis = Unita.SistemaUniMis;
                const sez::EsitoEsercizio e = passo == sez::PassoVerifica::Fessurazione ? sez::VerificaSLE_Fessur(d)
                                                                                        : sez::VerificaSLE_Eserc(d);
                prendi(e.messaggi);
                if (!e.valido) {
                    valida = false;
                    break;
                }
                esiti.esercizio = e;
                valori.insert(e.caselle.begin(), e.caselle.end());
                SezioneVerifica.SezioneVerificata = e.SezioneVerificata;
                dq.SezioneVerificata = e.SezioneVerificata;
                break;
            }
            case sez::PassoVerifica::LegnoSL:
                if (!VerificaLegno(messaggi, esiti)) {
                    valida = false;
                    break;
                }
                // The frame of the check code; the values are the report's (the check writes no box).
                quadro = sez::GestioneRisultati(dq);
                quadro.Esito.clear();
                quadro.EsitoRosso = quadro.CasellaRossa = false;
                break;
            case sez::PassoVerifica::StabilitaAcciaio:
                if (!VerStabilita(messaggi, esiti)) valida = false;
                break;
            case sez::PassoVerifica::RelazioneSL:
            case sez::PassoVerifica::RelazioneTA:
            case sez::PassoVerifica::RelazioneLegno:
                break;  // the reports are written by the report writers, not by this window
        }
        if (!valida) break;
    }

    if (mostra) {
        if (quadro.quadro == sez::QuadroRis::Nessuno) quadro = sez::GestioneRisultati(dq);
        if (!valida) {
            valori.clear();
            quadro.Esito.clear();
            esito_legno_ = {};
        }
        Risultati().Mostra(quadro, valori);
        if (valida && esiti.acciaio) MostraClasseEsito(esiti.acciaio->esito.Classe);
        // The diagrams are drawn with the section, in its pass: view, display list and DXF.
        if (valida) {
            disegno_verifica_.diagramma = diagramma_sezione;
            disegno_verifica_.taglio = diagramma;
            disegno_verifica_.AltezzaTesto = altezza_testo;
            disegno_verifica_.impronta = ImprontaVerifica();
        }
        DisegnoSez();
        sez::MostraMessaggiVerifica(messaggi);
        VerificaEseguita = valida;
        ScriviRelazione(valida, esiti);
    } else {
        sez::MostraMessaggiVerifica(messaggi);
        if (!valida) VerificaEseguita = false;
    }
}

// ---- the timber limit states and the steel members ----

bool Sezioni::VerificaLegno(std::vector<std::string>& messaggi, relazione_sezione::EsitiVerificaSezione& esiti) {
    esito_legno_ = {};
    if (const auto m = sez::VerificaClasseLegno(cmbLegnoSL.ListIndex())) {
        messaggi.push_back(*m);
        return false;
    }
    // The torsion constants, the factors and the fire section of the section as it stands
    // (the driver has run GeoTorsione for this timber section).
    if (!torsione_.valida || !(InerziaTorsionale > 0)) {
        // Without J the lateral buckling would come out as no reduction at all.
        messaggi.push_back("Costanti torsionali della sezione non calcolabili: verifica del legno non eseguita.");
        return false;
    }
    if (!messaggio_fattori_legno_.empty()) {
        messaggi.push_back(messaggio_fattori_legno_);
        return false;
    }
    const sez::DatiFattoriLegno& df = dati_fattori_legno_;
    const auto& v = dati_.ValoriDati;

    const sez::ProprietaOmogenee p = ProprietaSenzaFerri(dati_.Poligono);
    if (!p.valida) {
        messaggi.push_back(p.messaggio.empty() ? std::string(sez::kMsgSezioneDegenere) : p.messaggio);
        return false;
    }
    sez::DatiLegnoSL d;
    d.classe = legno_;
    d.f = fattori_legno_;
    d.TipoSezione = dati_.TipoSezione;
    d.Base = disegno_.Base;
    d.Altezza = disegno_.Altezza;
    d.Area = p.Area;
    d.XBaricentro = p.XBaricentro;
    d.YBaricentro = p.YBaricentro;
    d.InerziaXi = p.InerziaXi;
    d.InerziaEta = p.InerziaEta;
    d.RaggioXi = p.RaggioXi;
    d.RaggioEta = p.RaggioEta;
    d.InerziaTorsionale = InerziaTorsionale;
    d.ModuloTorsionale = ModuloTorsionale;
    d.XMin = d.XMax = dati_.Poligono.front().x;
    d.YMin = d.YMax = dati_.Poligono.front().y;
    for (const sez::Punto& q : dati_.Poligono) {
        d.XMin = std::min(d.XMin, q.x), d.XMax = std::max(d.XMax, q.x);
        d.YMin = std::min(d.YMin, q.y), d.YMax = std::max(d.YMax, q.y);
    }
    d.SforzoNormale = v[12];
    d.MomentoX = v[10];
    d.MomentoY = v[11];
    d.Taglio = v[13];
    d.MomentoTorcente = v[18];
    d.VincoliXY = dati_.VincoliXY;
    d.VincoliXZ = dati_.VincoliXZ;
    const sez::EsitoLegnoSL r = sez::VerificaLegnoSL(d);
    if (!r.valido) {
        messaggi.push_back(r.messaggio);
        return false;
    }
    esito_legno_ = r;
    // What the timber report reads of this run: the factors' input, the check's data and result.
    esiti.legno = relazione_sezione::EsitiVerificaSezione::Legno{df, d, r, dati_.ClasseDurataCarico};
    // The fire check: a burnt-through section fails it; other shapes than the rectangle are not
    // computed. Both said once; the other checks stand.
    if (fattori_legno_.TempoFuocoRichiesto > 0) {
        if (fattori_legno_.SezioneCarbonizzata) messaggi.push_back(sez::kMsgSezioneCarbonizzata);
        else if (!r.FuocoCalcolato)
            messaggi.push_back("Verifica di resistenza al fuoco non eseguita: è prevista solo per le sezioni rettangolari.");
    }
    return true;
}

namespace {

std::string TestoClasse(int c) { return c >= 1 && c <= 4 ? std::to_string(c) : std::string(); }

constexpr const char* kDidascalieClasse[4] = {"Classe a compressione", "Classe a flessione", "Classe presso-flessione",
                                              "Classe della sezione"};

}  // namespace

bool Sezioni::VerStabilita(std::vector<std::string>& messaggi, relazione_sezione::EsitiVerificaSezione& esiti) {
    esiti.acciaio.reset();
    const auto& v = dati_.ValoriDati;
    // The torsion constants of the section as it stands go into the profile record first.
    GeoTorsione();
    const sez::ProprietaOmogenee p = ProprietaSenzaFerri(dati_.Poligono);
    if (!p.valida) {
        messaggi.push_back(p.messaggio.empty() ? std::string(sez::kMsgSezioneDegenere) : p.messaggio);
        return false;
    }
    acciaio::DatiVerStabilita d;
    d.SforzoNormale = v[12];
    d.Taglio = v[13];
    d.MomentoX = v[10];
    d.MomentoY = v[11];
    d.MomentoTorcente = v[18];
    d.TipoSezione = dati_.TipoSezione;
    d.Profilato = dati_.Profilato;
    d.Fyk = v[26];
    d.Ftk = v[27];
    d.Area = p.Area;
    d.InerziaXi = p.InerziaXi;
    d.InerziaEta = p.InerziaEta;
    d.InerziaXOrig = p.InerziaXOrig;
    d.InerziaYOrig = p.InerziaYOrig;
    d.SezioneSimmetrica = riconoscimento_.SezioneSimmetrica;
    d.XBaricentro = p.XBaricentro;
    d.YBaricentro = p.YBaricentro;
    for (const sez::Punto& q : dati_.Poligono) d.XPoligono.push_back(q.x), d.YPoligono.push_back(q.y);
    for (const sez::Punto& q : LineaMedia) d.XLineaMedia.push_back(q.x), d.YLineaMedia.push_back(q.y);
    if (Materiali.EAcciaio > 0) d.EAcciaio = Materiali.EAcciaio;
    if (Materiali.GAcciaio > 0) d.GAcciaio = Materiali.GAcciaio;
    if (Materiali.NuAcciaio > 0) d.NuAcciaio = Materiali.NuAcciaio;
    if (Materiali.GammaM0 > 0) d.GammaM0 = Materiali.GammaM0;
    if (Materiali.GammaM1 > 0) d.GammaM1 = Materiali.GammaM1;
    if (Materiali.GammaM2 > 0) d.GammaM2 = Materiali.GammaM2;
    d.Loy = Loy;
    d.Loz = Loz;
    d.Msx = Msx;
    d.Mdx = Mdx;
    d.FattoreKc = FattoreKc;
    d.IndiceCoeffKc = dati_.IndiceKc;
    d.PresenzaFori = dati_.PresenzaFori == 1;
    d.NumFori = d.PresenzaFori ? static_cast<int>(sez::NumeroVirgola(txtNumFori.Text())) : 0;
    d.DiametroFori = d.PresenzaFori ? sez::NumeroVirgola(txtFiFori.Text()) : 0;
    d.DoppioProfilo = chkDoppioProfilo.Visible() && chkDoppioProfilo.Value() == platform::vbChecked;
    d.MontantiAppoggio = dati_.MontantiAppoggio == 1;
    d.IrrigiditoriLong = dati_.IrrigiditoriLong == 1;
    d.PiuDiDueIrrigLong = d.IrrigiditoriLong && dati_.NumIrrigiditoriLong == 1;
    // Without intermediate stiffeners the web panel runs the whole span.
    d.DistTraIrrig = dati_.IrrigiditoriTrasv == 1 ? DistTraIrrig : LuceTrave;
    d.SpessIrrigTrasv = SpessIrrigTrasv;
    d.MInerziaIrrig = MInerziaIrrig;
    d.LuceTrave = LuceTrave;
    d.DistMontanti = DistMontanti;
    if (!(d.Fyk > 0)) {
        messaggi.push_back("Inserire la tensione di snervamento dell'acciaio (fyk).");
        return false;
    }

    acciaio::RisultatiVerStabilita r = acciaio::VerStabilita(d);
    if (r.Esito == acciaio::EsitoVerStabilita::SezioneNonProcessata) {
        messaggi.push_back(r.Messaggio.empty() ? std::string("Sezione non verificabile come membratura in acciaio.")
                                               : r.Messaggio);
        return false;
    }
    if (r.Esito == acciaio::EsitoVerStabilita::SezioneGenerica) {
        messaggi.push_back(
            "Sezione generica: le verifiche di classe, resistenza e stabilità delle membrature in acciaio sono "
            "previste solo per i profilati e le sezioni tipo.");
        return false;
    }
    const acciaio::RisultatiClasseSez& c = r.Classe;
    if (c.ClasseSezN == 4 || c.ClasseSezM == 4 || c.ClasseSezMN == 4) {
        // A class 4 member is checked on its effective section, never on the gross one; a
        // profiled sheet brings its flats, stiffeners and folds.
        acciaio::DatiSezioneEfficace e;
        if (dati_.TipoSezione.rfind("Lamiera Gre", 0) == 0) {
            if (!sez::DatiLamieraAcciaio(dati_.Profilato, e.Lamiera)) {
                messaggi.push_back(sez::kMsgLamieraIncompleta);
                return false;
            }
            e.Lamiera.E = d.EAcciaio;
            e.Lamiera.fy = d.Fyk;
            e.Lamiera.gammaM0 = d.GammaM0;
        }
        e.TipoSezione = d.TipoSezione;
        e.Profilato = c.Profilato;
        e.XPoligono = d.XPoligono;
        e.YPoligono = d.YPoligono;
        e.XLineaMedia = d.XLineaMedia;
        e.YLineaMedia = d.YLineaMedia;
        e.SforzoNormale = d.SforzoNormale;
        e.MomentoX = d.MomentoX;
        e.InerziaXi = d.InerziaXi;
        e.InerziaEta = d.InerziaEta;
        e.DistFibraY = d.YBaricentro - *std::min_element(d.YPoligono.begin(), d.YPoligono.end());
        e.DistFibraZ = d.XBaricentro - *std::min_element(d.XPoligono.begin(), d.XPoligono.end());
        e.Epsilon = c.Epsilon;
        const acciaio::RisultatiSezioneEfficace se = acciaio::SezioneEfficace(e);
        if (se.Esito != acciaio::EsitoSezioneEfficace::Calcolata) {
            messaggi.push_back(se.Messaggio.empty() ? std::string(acciaio::kNessunaSezioneEfficace) : se.Messaggio);
            return false;
        }
        for (const std::string& a : se.Avvisi) messaggi.push_back(a);
        d.AreaEffN = se.AreaEffN;
        d.WeffY = se.WeffY;
        d.WeffZ = se.WeffZ;
        d.InerziaEffY = se.InerziaEffY;
        d.InerziaEffZ = se.InerziaEffZ;
        d.SpostamentoAsseY = se.SpostamentoAsseY;
        d.SpostamentoAsseZ = se.SpostamentoAsseZ;
        r = acciaio::VerStabilita(d);
        if (r.Esito != acciaio::EsitoVerStabilita::Eseguita) {
            messaggi.push_back(r.Messaggio.empty() ? std::string("Sezione non verificabile come membratura in acciaio.")
                                                   : r.Messaggio);
            return false;
        }
    }
    if (r.AvvisoSnellezza && !r.MessaggioSnellezza.empty()) messaggi.push_back(r.MessaggioSnellezza);
    for (const std::string& a : r.Avvisi) messaggi.push_back(a);
    esiti.acciaio = relazione_sezione::EsitiVerificaSezione::Acciaio{d, std::move(r), txtNumFori.Text(), txtFiFori.Text()};
    return true;
}

void Sezioni::MostraClasseEsito(const acciaio::RisultatiClasseSez& c) {
    sez::PannelloRisultati& pr = Risultati();
    platform::Frame& fc = pr.quadro(sez::QuadroRis::ClasseSez);
    fc.SetCaption("Classe sezione");
    const int classi[4] = {c.ClasseSezN, c.ClasseSezM, c.ClasseSezMN, c.ClasseSezione};
    for (int i = 0; i < 4; ++i) {
        pr.LB_Ris(24 + i).SetCaption(kDidascalieClasse[i]);
        pr.LB_Ris(24 + i).SetVisible(true);
        platform::TextBox& t = pr.txtRis(24 + i);
        t.SetVisible(true);
        t.SetEnabled(true);
        t.SetBackColor(0xFFFFC0);
        t.SetText(TestoClasse(classi[i]));
    }
    pr.Esito(sez::QuadroRis::ClasseSez).SetCaption("");
    pr.AccostaClasse();
    fc.SetVisible(true);
}

void Sezioni::VisualizzaClasseSez() {
    if (dati_.Materiale != "Acciaio") return;
    acciaio::DatiClasseSez d;
    d.TipoSezione = dati_.TipoSezione;
    d.Profilato = dati_.Profilato;
    d.Fyk = dati_.ValoriDati[26];
    d.SforzoNormale = dati_.ValoriDati[12];
    const acciaio::RisultatiClasseSez c = acciaio::ClasseSez(d);
    // The other frames go: their values belong to a run on another section. A section of no
    // known family has no class: the boxes stay empty.
    Risultati().Pulisci();
    MostraClasseEsito(c);
}

void Sezioni::AnnullaVerifica(bool ridisegna) {
    const bool diagrammi = !disegno_verifica_.impronta.empty();
    VerificaEseguita = false;
    SezioneVerifica.SezioneVerificata = false;
    esito_legno_ = {};
    disegno_verifica_ = {};
    Risultati().Pulisci();
    // The diagrams of the run before, with their values, go from the view too.
    if (ridisegna && diagrammi) DisegnoSez();
}

// ---- the drawing of the last check ----

std::string Sezioni::FileImmagineDominio() const {
    return Percorsi.PercorsoLavori + "\\Img\\" + Percorsi.NomeFileBase + "_Dominio.bmp";
}

std::string Sezioni::ImprontaVerifica() const {
    std::ostringstream o;
    o.precision(17);
    const auto& sv = SezioneVerifica;
    o << sv.TipoVerifica << '|' << dati_.Materiale << '|' << dati_.MetodoVerifica << '|' << dati_.EscludiFerri << '|'
      << (chkParziale.Value() == platform::vbChecked && chkParziale.Enabled()) << '|' << dati_.TipoAcciaio << '|'
      << Unita.SistemaUniMis << '|';
    for (const sez::Punto& p : dati_.Poligono) o << p.x << ',' << p.y << ';';
    for (const StratoFerri* s : {&sv.FerriSup, &sv.FerriInf}) {
        o << '|';
        for (long i = 1; i <= s->NumeroFerri() && i <= s->AscissaFerro.ubound(); ++i)
            o << s->AscissaFerro(i) << ',' << s->OrdinataFerro(i) << ',' << s->DiametroFerro(i) << ';';
    }
    o << '|';
    for (double x : dati_.ValoriDati) o << x << ';';
    return o.str();
}

void Sezioni::DisegnaVerifica() {
    if (disegno_verifica_.impronta.empty()) return;
    if (disegno_verifica_.impronta != ImprontaVerifica()) {
        // The section or its actions changed since the run: its diagrams are no longer its own.
        disegno_verifica_ = {};
        return;
    }
    if (!Disegno.PicDisegno) return;
    sez::DisegnaDiagrammaSezione(disegno_verifica_.diagramma, SezioneVerifica.DiagrammaTensioni == 1);
    if (disegno_verifica_.taglio) sez::DisegnaDiagrammaTaglio(*disegno_verifica_.taglio, disegno_verifica_.AltezzaTesto);
}

}  // namespace dunor
