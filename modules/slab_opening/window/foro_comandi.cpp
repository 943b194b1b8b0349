// The slab-opening window's command words (CosaFare): "Nuovo", the views shown and hidden, the
// drawing view's zoom, pan and scroll, the print and DXF hand-offs, the diagrams' layout and the
// profile chooser of steel rim beams.
#include "modules/slab_opening/window/foro_comandi.h"

#include <initializer_list>

#include "common/comandi.h"
#include "common/comandi_vista/comandi_vista.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/bars/tabelle_ferri.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/ui/bars.h"
#include "platform/ui/services.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

LayoutDiagrammiForo LayoutDiagrammi(double Wf, double Hf) {
    LayoutDiagrammiForo l;
    auto& [p1, p2, p3, p4, p5] = l.Pic;
    p1 = {0, 0, 0.36 * Wf, Hf};
    p2 = {p1.width + 4, 0, (Wf - p1.width - 5) / 2 - 2, Hf / 2 - 2};
    p3 = {p1.width + 4 + p2.width + 4, 0, Wf - p1.width - 5 - p2.width - 4, Hf / 2 - 2};
    p4 = {p1.width + 4, p2.height + 4, p2.width, Hf / 2 - 1};
    p5 = {p3.left, p2.height + 4, p3.width, Hf / 2 - 1};
    l.Separatori = {{{p1.width, 0, p1.width + 2, Hf - 1},
                     {p1.width + 3, p2.height, Wf, p2.height + 2},
                     {p3.left - 4, 0, p3.left - 2, Hf - 1}}};
    return l;
}

void IndiciDeiProfili(const std::vector<std::string>& lista, SceltaProfiloForo& s) {
    for (int i = 0; i < static_cast<int>(lista.size()); ++i)
        for (int t = 0; t < 4; ++t)
            if (lista[i] == rt::trim(s.Nomi[t])) s.Indici[t] = i;
}

PostoSceltaProfilo PostoSceltaProfiloDi(const SceltaProfiloForo& s, const VisteArmaturaForo& v) {
    const int t = s.PicArmCorrente - 5;
    if (t < 0 || t > 3) return {};
    PostoSceltaProfilo p;
    p.Indice = s.Indici[t];
    const double x = v.CorrenteX[t] - v.LarghezzaScelta, y = v.CorrenteY[t];
    switch (t) {
        case 0: p.Left = v.LarghezzaPicArm1 + x, p.Top = y; break;
        case 1: p.Left = v.LarghezzaPicArm1 + v.LarghezzaPicArm5 + x, p.Top = y; break;
        case 2: p.Left = v.LarghezzaPicArm1 + x, p.Top = v.AltezzaPicArm5 + y; break;
        default: p.Left = v.LarghezzaPicArm1 + v.LarghezzaPicArm7 + x, p.Top = v.AltezzaPicArm5 + y; break;
    }
    return p;
}

namespace {

constexpr double kTwipsPx = 15;
double px(double twips) { return twips / kTwipsPx; }

void suggerimento(int i, const char* testo) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetToolTipText(testo);
}

bool premuto(int i) {
    const platform::ToolbarButton* b = PulsanteBarraStrum(i);
    return b && b->Value() == platform::tbrPressed;
}

}  // namespace

void Foro::Invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

void Foro::CosaFare() {
    const std::string parola = Tag();
    int puntatore = platform::vbDefault;
    const FacceFinestra facce{SSTab1, Picture1, HScroll1, VScroll1, RTBox, &PicTop, &PicLef};
    rt::run_trapped("05-CF ", [&](int& passo) {
        ++passo;
        if (parola == "Nuovo") {
            for (int i = 0; i < Modulo.NumCampi && i <= TXT_Dati.UBound(); ++i) TXT_Dati[i].SetText("");
            // The new project shows what its file reads back as: the vertex offsets and the solid
            // band 0 (an empty one is read, or run, as 0), the automatic loads of the empty section.
            for (int i : {kForoDistXVertice, kForoDistYVertice, kForoFasciaPiena}) TXT_Dati[i].SetText("0");
            SetTag("");
            if (Metodo.ModoCarichi == 1) AnalisiCarichi();
            SetTag(parola);
        } else if (parola == "Stampa Disegno" || parola == "DXF" || parola == "Disegno") {
            // Only the sheet of the current run is printed or exported.
            if (parola == "Disegno") MostraDisegno();
            else if (parola == "DXF") EsportaDXF();
            else StampaTavola();
        } else if (parola == "Chiudi Vista") {
            ChiudiVista(facce);
        } else if (parola == "Apri Relazione") {
            ApriRelazione(facce);
        } else if (parola == "Chiudi Relazione") {
            RTBox.SetVisible(false);
            if (!premuto(31)) {
                SSTab1.SetVisible(true);
                DisattivaZoom();
                AttivaMenuFile();
            }
        } else if (tavola_finestra_.Zoom(parola)) {
            // The zoom window's cross-hair and the pan's four-way arrow stay for the drag.
            if (parola == "Zoom Finestra" || parola == "Pan") puntatore = -1;
        } else if (parola == "Nascondi Controlli") {
            NascondiControlliPrincipale();
            for (platform::Control* c : std::initializer_list<platform::Control*>{
                     &Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicTop, &PicLef})
                c->SetVisible(false);
            for (platform::PictureBox* p : PicArm) p->SetVisible(false);
            for (platform::VScrollBar* v : {&VScroll5, &VScroll6, &VScroll7, &VScroll8}) v->SetVisible(false);
            NascondiDiagrammi();
            PaginaArmatura.MostraSeparatori(false);
            Cls();
        } else if (parola == "Mostra Armatura") {
            // The reinforcement views of a run; without one there is nothing to show.
            if (const RisultatiForo* r = Risultati(); !r || !r->Riuscito) return;
            for (platform::PictureBox* p : PicArm) p->SetVisible(true);
            for (platform::VScrollBar* v : {&VScroll5, &VScroll6, &VScroll7, &VScroll8}) v->SetVisible(true);
            suggerimento(29, "Chiudi Armatura");
            ScriviPannello(5, Mouse.StatoSnap);
            ScriviPannello(6, Mouse.StatoOrtho);
            PaginaArmatura.Mostra();
        } else if (parola == "Chiudi Armatura") {
            PicArm6.set_auto_redraw(false);
        } else if (parola == "Mostra Diagrammi") {
            MostraDiagrammi();
        } else if (parola == "Mostra Relazione") {
            MostraRelazione(facce);
        } else if (parola == "AnnullaProfilato") {
            NewComboProf.SetVisible(false);
            Comandi.Profili.ComboProfPronto = 0;
        } else if (parola == "ModificaProfilato") {
            SceltaProfiloForo& s = Comandi.Profili;
            NewComboProf.Clear();
            std::vector<std::string> lista;
            for (int i = 0; i < cmbProfilo.ListCount(); ++i) {
                lista.push_back(cmbProfilo.List(i));
                NewComboProf.AddItem(cmbProfilo.List(i));
            }
            IndiciDeiProfili(lista, s);
            NewComboProf.SetVisible(true);
            s.ComboProfPronto = 0;
            ++passo;
            VisteArmaturaForo v;
            v.LarghezzaPicArm1 = px(PicArm1.width_twips());
            v.LarghezzaPicArm5 = px(PicArm5.width_twips());
            v.LarghezzaPicArm7 = px(PicArm7.width_twips());
            v.AltezzaPicArm5 = px(PicArm5.height_twips());
            for (int t = 0; t < 4; ++t) {
                v.CorrenteX[t] = PicArm[4 + t]->current_x();
                v.CorrenteY[t] = PicArm[4 + t]->current_y();
            }
            v.LarghezzaScelta = px(NewComboProf.width_twips());
            const PostoSceltaProfilo posto = PostoSceltaProfiloDi(s, v);
            if (posto.Indice >= 0 && posto.Indice < NewComboProf.ListCount()) NewComboProf.SetListIndex(posto.Indice);
            NewComboProf.set_geometry_twips(posto.Left * kTwipsPx, posto.Top * kTwipsPx, NewComboProf.width_twips(),
                                            NewComboProf.height_twips());
            NewComboProf.SetFocus();
        } else if (parola.rfind("Staf_", 0) == 0 || parola.rfind("Long_", 0) == 0) {
            ComandoArmatura(parola);
        }
        // "Chiudi Diagrammi" and any other word: nothing.
    });
    if (puntatore >= 0) platform::Screen::SetMousePointer(puntatore);
    SetTag("");
}

GeometriaComandiForo Foro::GeometriaComandi() const {
    const RisultatiForo* r = Risultati();
    if (!r) return {};
    return GeometriaComandiDi(dati_analisi_, *r, telaio_ferri_, conteggi_ferri_, dati_analisi_.v(kForoCopriferro),
                              static_cast<int>(opzioni_run_.FiMinPrinc), static_cast<int>(opzioni_run_.FiMinStaf),
                              OpzioniModulo.PassoMinStaf);
}

std::string Foro::ComandoArmatura(const std::string& parola) {
    // The bars belong to a current run of concrete rim beams.
    const RisultatiForo* r = Risultati();
    if (!r || dati_analisi_.MaterialeCA != 1) return "";
    const EsitoComandoForo e = ComandoModificaForo(Armature, parola, GeometriaComandi(), Comandi.Profili.PicArmCorrente);
    if (!e.eseguito) return "";
    if (e.elimina && Pagine.EliminaSel) Pagine.EliminaSel();
    if (e.duplica && Pagine.DuplicaSel) Pagine.DuplicaSel();
    if (e.disabilita_elimina_duplica)
        if (auto* barra = dynamic_cast<platform::Toolbar*>(find("BarraArmature")))
            for (int b : {21, 26})
                if (b <= barra->ButtonCount()) barra->Buttons(b).SetEnabled(false);
    if (e.ridisegna && Pagine.RidisegnaFerri) Pagine.RidisegnaFerri();
    if (e.vista_staffa && Pagine.VistaStaffa) Pagine.VistaStaffa(e.vista_staffa);
    if (e.pianta && Pagine.VistaPianta) Pagine.VistaPianta();
    if (!e.didascalia.empty()) DidascaliaPosizione = e.didascalia;
    platform::Screen::SetMousePointer(platform::vbDefault);
    return e.didascalia;
}

void Foro::SettaggioVistaDiagrammi() {
    Cls();
    if (platform::MdiForm* principale = Modulo.FinestraPrincipale)
        if (auto* p2 = dynamic_cast<platform::PictureBox*>(principale->find("Picture2"))) p2->SetVisible(false);
    SSTab1.SetVisible(false);
    const LayoutDiagrammiForo l = LayoutDiagrammi(px(client_width_twips()), px(client_height_twips()));
    for (int i = 0; i < 5; ++i) {
        const RettangoloForo& r = l.Pic[i];
        PicDiagrammi[i]->cls();
        PicDiagrammi[i]->set_geometry_twips(r.left * kTwipsPx, r.top * kTwipsPx, r.width * kTwipsPx, r.height * kTwipsPx);
    }
}

}  // namespace dunor
