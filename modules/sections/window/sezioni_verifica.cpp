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

#include "common/comandi.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/sections/stato_risultati_slu.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/sections/analysis/diagrammi_sezione.h"
#include "modules/sections/analysis/dominio_mn.h"
#include "modules/sections/analysis/esercizio_fessurazione.h"
#include "modules/sections/analysis/flessione_slu.h"
#include "modules/sections/analysis/proprieta_omogenee.h"
#include "modules/sections/analysis/taglio_torsione_slu.h"
#include "modules/sections/analysis/verifica_sezione.h"
#include "modules/sections/analysis/verifica_ta.h"
#include "modules/sections/drawing/disegni_verifica.h"
#include "modules/sections/drawing/zone_inefficaci.h"
#include "modules/sections/window/messaggi_verifica.h"
#include "modules/sections/analysis/verifiche_comuni.h"
#include "modules/sections/analysis/verifiche_legno.h"
#include "modules/sections/materials/materiali_sezione.h"
#include "modules/sections/analysis/lamiera_acciaio.h"
#include "modules/sections/window/sezioni.h"
#include "common/steel/classe_sezione.h"
#include "common/steel/sezione_efficace.h"
#include "common/steel/verifica_stabilita.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"

namespace dunor {


sez::PannelloRisultati& Sezioni::Risultati() {
    // Over the lower left corner of the view: the panel at the right has no room left for it.
    if (!risultati_) risultati_ = std::make_unique<sez::PannelloRisultati>(*this, 60, 4500);
    posiziona_risultati();
    return *risultati_;
}

void Sezioni::posiziona_risultati() {
    if (!risultati_) return;
    double alto = Picture1.top_twips();
    if (picRotaz.Visible()) alto = std::max(alto, picRotaz.top_twips() + picRotaz.height_twips());
    risultati_->Posiziona(Picture1.left_twips() + 60, alto + 60, Picture1.top_twips() + Picture1.height_twips() - 60);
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

sez::DatiVerifica Sezioni::DatiPerVerifica() const {
    const auto& v = dati_.ValoriDati;
    sez::DatiVerifica d;
    d.TipoVerifica = SezioneVerifica.TipoVerifica;
    d.Materiale = dati_.Materiale;
    d.MetodoVerifica = dati_.MetodoVerifica;
    d.DatiCaricati = DatiCaricati == 1 ? 1 : 0;
    d.InserisciDominio = Relazione.InserisciDominio;
    d.Poligono = dati_.Poligono;
    d.FerriInf = dati_.FerriInf;
    d.FerriSup = dati_.FerriSup;
    d.EscludiFerri = dati_.EscludiFerri;
    d.Kmod = SezioneVerifica.Kmod;

    d.TipoSezione = dati_.TipoSezione;
    d.TipoAcciaio = dati_.TipoAcciaio;
    d.ArmaturaPerimetrale = SezioneVerifica.ArmaturaPerimetrale;
    d.SezioneSimmetrica = riconoscimento_.SezioneSimmetrica;
    d.CopriferroSup = dati_.CopriferroSup;
    d.CopriferroInf = dati_.CopriferroInf;
    d.SpessoreAlaT = riconoscimento_.SpessoreAlaT;
    d.Parziale = chkParziale.Value() == platform::vbChecked && chkParziale.Enabled();

    d.SforzoNormale = v[12];
    d.MomentoX = v[10];
    d.MomentoY = v[11];
    d.Taglio = v[13];
    d.MomentoTorcente = v[18];
    d.CoeffOmog = v[6];
    d.SigmaFeAmm = v[2];
    d.TauC0 = v[3];
    d.TauC1 = v[4];
    d.TauTorsione = v[5];
    d.AreaStaffe = v[19];
    d.PassoStaffe = v[20];
    d.BracciStaffe = const_cast<Sezioni*>(this)->frmAreaStaf().scelta().Bracci();
    d.DiametroStaffe = const_cast<Sezioni*>(this)->frmAreaStaf().scelta().Diametro();
    d.ProfiloAperto = opzProfilo[0].Value();
    d.CombinazioneCarichi = Opz_comb_car[1].Value() ? 1 : 0;
    d.SistemaUniMis = Unita.SistemaUniMis;
    d.TolleranzaAsseNeutro = TolleranzaAsseNeutro;
    d.AltezzaTesto = disegno_.basi.AltezzaTesto > 0 ? disegno_.basi.AltezzaTesto : 1.5;

    d.IndiceClasseLegno = cmbLegnoSL.ListIndex();
    d.Legno = legno_;
    d.TorsioneValida = torsione_.valida;
    d.InerziaTorsionale = InerziaTorsionale;
    d.ModuloTorsionale = ModuloTorsionale;
    d.MessaggioFattoriLegno = messaggio_fattori_legno_;
    d.DatiFattori = dati_fattori_legno_;
    d.Fattori = fattori_legno_;
    d.Base = disegno_.Base;
    d.Altezza = disegno_.Altezza;
    d.VincoliXY = dati_.VincoliXY;
    d.VincoliXZ = dati_.VincoliXZ;
    d.ClasseDurataCarico = dati_.ClasseDurataCarico;

    acciaio::DatiVerStabilita& m = d.Membratura;
    m.SforzoNormale = v[12];
    m.Taglio = v[13];
    m.MomentoX = v[10];
    m.MomentoY = v[11];
    m.MomentoTorcente = v[18];
    m.TipoSezione = dati_.TipoSezione;
    m.Profilato = dati_.Profilato;
    m.Fyk = v[26];
    m.Ftk = v[27];
    m.SezioneSimmetrica = riconoscimento_.SezioneSimmetrica;
    for (const sez::Punto& q : LineaMedia) m.XLineaMedia.push_back(q.x), m.YLineaMedia.push_back(q.y);
    m.Loy = Loy;
    m.Loz = Loz;
    m.Msx = Msx;
    m.Mdx = Mdx;
    m.FattoreKc = FattoreKc;
    m.IndiceCoeffKc = dati_.IndiceKc;
    m.AlfaMy = AlfaMy;
    m.AlfaMz = AlfaMz;
    m.PresenzaFori = dati_.PresenzaFori == 1;
    m.NumFori = m.PresenzaFori ? static_cast<int>(sez::NumeroVirgola(txtNumFori.Text())) : 0;
    m.DiametroFori = m.PresenzaFori ? sez::NumeroVirgola(txtFiFori.Text()) : 0;
    m.DoppioProfilo = chkDoppioProfilo.Visible() && chkDoppioProfilo.Value() == platform::vbChecked;
    m.MontantiAppoggio = dati_.MontantiAppoggio == 1;
    m.IrrigiditoriLong = dati_.IrrigiditoriLong == 1;
    m.PiuDiDueIrrigLong = m.IrrigiditoriLong && dati_.NumIrrigiditoriLong == 1;
    // Without intermediate stiffeners the web panel runs the whole span.
    m.DistTraIrrig = dati_.IrrigiditoriTrasv == 1 ? DistTraIrrig : LuceTrave;
    m.SpessIrrigTrasv = SpessIrrigTrasv;
    m.MInerziaIrrig = MInerziaIrrig;
    m.LuceTrave = LuceTrave;
    m.DistMontanti = DistMontanti;
    d.NumFori = txtNumFori.Text();
    d.FiFori = txtFiFori.Text();
    return d;
}

std::string Sezioni::DatiNonAmmessi() const {
    DatiMateriali valori = Materiali;
    valori.Fyk = dati_.ValoriDati[24];
    return sez::AcciaioNonAmmessoVerifica(DatiPerVerifica(), CalcolaMateriali(valori));
}

void Sezioni::Verifica() {
    // What the run itself writes into the boxes is no edit of the user's.
    verifica_in_corso_ = true;
    struct Fine {
        bool& in_corso;
        ~Fine() { in_corso = false; }
    } fine{verifica_in_corso_};
    esegui_verifica();
    risultati_correnti_ = VerificaEseguita;
    // The word that an edit left the results behind goes with the run that made them current.
    if (risultati_correnti_ && TestoPannello(4) == TestoBarraStato(kRisultatiSuperati)) ScriviBarraStato("");
}

void Sezioni::DatiSezioneModificati(bool ridisegna) {
    Modulo.DatiModificati = true;
    if (verifica_in_corso_) return;
    if (frm_risult_) frm_risult_->SegnaSeSuperata();
    if (!risultati_correnti_ && !VerificaEseguita && disegno_verifica_.impronta.empty() &&
        (!risultati_ || risultati_->visibile() == sez::QuadroRis::Nessuno))
        return;
    risultati_correnti_ = false;
    AnnullaVerifica(ridisegna);
    ScriviBarraStato(kRisultatiSuperati);
}

void Sezioni::esegui_verifica() {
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
    const auto passa = [&](sez::PassoVerifica p) {
        return std::find(piano.passi.begin(), piano.passi.end(), p) != piano.passi.end();
    };
    // The torsion constants, factors and fire section of the section as it stands: a timber
    // section's before its properties, a steel member's into the profile record.
    if (dati_.Materiale == "Legno" || passa(sez::PassoVerifica::StabilitaAcciaio)) GeoTorsione();
    if (passa(sez::PassoVerifica::DominioMN)) {
        // The picture of an earlier section never stands for this one.
        std::error_code ec;
        std::filesystem::remove(rt::map_path(FileImmagineDominio()), ec);
    }

    const sez::EsitiVerificaSezione esiti = sez::EseguiVerifica(DatiPerVerifica(), Materiali);
    const double altezza_testo = disegno_.basi.AltezzaTesto > 0 ? disegno_.basi.AltezzaTesto : 1.5;
    std::vector<std::string> messaggi = esiti.messaggi;
    const bool valida = esiti.valida;
    bool mostra = true;
    sez::QuadroRisultati quadro;

    if (esiti.dominio) {
        sez::DatiFinestraDominio w;
        w.dominio = *esiti.dominio;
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
        } else {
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
        }
    }
    // The frame of the check that gave its record, with what that record says of it.
    if (esiti.flessione) {
        const sez::EsitoFlessioneSLU& e = *esiti.flessione;
        quadro = sez::GestioneRisultati(dq);
        quadro.Didascalie[6] = "y " + e.Didascalia16;
        quadro.Didascalie[7] = "ε " + e.Didascalia18;
        quadro.Didascalie[8] = "ε " + e.Didascalia19;
        quadro.Didascalie[9] = e.Didascalia20;
        if (!e.SoloGradoSicurezza && !e.MostraY) {
            quadro.Nascoste.insert(6);
            quadro.Esito = e.Didascalia16;  // "Sezione tutta compressa" / "tutta tesa"
        }
    }
    if (esiti.taglio) {
        quadro = sez::GestioneRisultati(dq);
        quadro.Esito = esiti.taglio->Esito;
        quadro.EsitoRosso = !esiti.taglio->SezioneVerificata || !esiti.taglio->TaglioVerificato;
    }
    if (esiti.esercizio) dq.SezioneVerificata = esiti.esercizio->SezioneVerificata;
    if (esiti.legno) {
        // The frame of the check code; the values are the report's (the check writes no box).
        quadro = sez::GestioneRisultati(dq);
        quadro.Esito.clear();
        quadro.EsitoRosso = quadro.CasellaRossa = false;
        esito_legno_ = esiti.legno->esito;
    }
    SezioneVerifica.SezioneVerificata = esiti.SezioneVerificata;

    if (mostra) {
        if (quadro.quadro == sez::QuadroRis::Nessuno) quadro = sez::GestioneRisultati(dq);
        if (!valida) {
            quadro.Esito.clear();
            esito_legno_ = {};
        }
        if (valida) {
            sez::LimitiRisultati l;
            l.SigmaCAmm = v[1];
            l.SigmaFeAmm = v[2];
            l.TauC1 = v[4];
            l.TauTorsione = v[5];
            l.SigmaAmmAcciaio = v[8];
            l.TauAmmAcciaio = v[9];
            l.SigCLimRara = Materiali.SigCLimRara;
            l.SigCLimQP = Materiali.SigCLimQP;
            l.SigSLim = Materiali.SigSLim;
            l.SigSLim2 = Materiali.SigSLim2;
            l.KSigCRara = Materiali.KSigCRara, l.KSigCQP = Materiali.KSigCQP, l.Fck = Materiali.Fck;
            l.AreaStaffe = v[19];
            quadro.Rosse = sez::CaselleNonVerificate(dq, l, esiti);
        }
        Risultati().Mostra(quadro, esiti.valori);
        if (valida && esiti.acciaio) MostraClasseEsito(esiti.acciaio->esito.Classe);
        // The hidden listing of the member check, one line per value; nothing of a run before.
        {
            std::string lista;
            if (valida && esiti.acciaio)
                for (const std::string& riga : acciaio::ListaDiagnostica(esiti.acciaio->esito)) lista += riga + "\r\n";
            txtProva.SetText(lista);
        }
        // The diagrams are drawn with the section, in its pass: view, display list and DXF.
        if (valida) {
            disegno_verifica_.diagramma = esiti.diagramma;
            disegno_verifica_.taglio = esiti.diagramma_taglio;
            if (esiti.acciaio && esiti.acciaio->efficace)
                disegno_verifica_.zone = sez::ZoneDaDisegnare(*esiti.acciaio->efficace);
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

bool Sezioni::VerStabilita(std::vector<std::string>& messaggi, sez::EsitiVerificaSezione& esiti) {
    esiti.acciaio.reset();
    // The torsion constants of the section as it stands go into the profile record first.
    GeoTorsione();
    sez::EsitiVerificaSezione r;
    const bool ok = sez::VerificaMembraturaAcciaio(DatiPerVerifica(), Materiali, r);
    messaggi.insert(messaggi.end(), r.messaggi.begin(), r.messaggi.end());
    esiti.acciaio = std::move(r.acciaio);
    return ok;
}

// ---- the steel members ----

namespace {

std::string TestoClasse(int c) { return c >= 1 && c <= 4 ? std::to_string(c) : std::string(); }

constexpr const char* kDidascalieClasse[4] = {"Classe a compressione", "Classe a flessione", "Classe presso-flessione",
                                              "Classe della sezione"};

}  // namespace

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
    risultati_correnti_ = false;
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
    platform::Surface& vista = *Disegno.PicDisegno;
    if (!disegno_verifica_.zone.empty()) sez::DisegnaZoneInefficaci(vista, disegno_verifica_.zone);
    sez::DisegnaDiagrammaSezione(vista, disegno_verifica_.diagramma, SezioneVerifica.DiagrammaTensioni == 1);
    if (disegno_verifica_.taglio)
        sez::DisegnaDiagrammaTaglio(vista, *disegno_verifica_.taglio, disegno_verifica_.AltezzaTesto);
}

}  // namespace dunor
