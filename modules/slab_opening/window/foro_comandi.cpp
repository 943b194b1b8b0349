// The slab-opening window's command words (CosaFare): "Nuovo", the views shown and hidden, the
// drawing view's zoom, pan and scroll, the print and DXF hand-offs, the diagrams' layout and the
// profile chooser of steel rim beams.
#include "modules/slab_opening/window/foro_comandi.h"

#include <initializer_list>

#include "common/comandi.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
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
    rt::run_trapped("05-CF ", [&](int& passo) {
        ++passo;
        StoriaZoom& z = Comandi.Zoom;
        if (parola == "Nuovo") {
            for (int i = 0; i < Modulo.NumCampi && i <= TXT_Dati.UBound(); ++i) TXT_Dati[i].SetText("");
        } else if (parola == "Stampa Disegno" || parola == "DXF" || parola == "Disegno") {
            // Only the sheet of the current run is printed or exported.
            if (parola == "Disegno") MostraDisegno();
            else if (parola == "DXF") EsportaDXF();
            else StampaTavola();
        } else if (parola == "Chiudi Vista") {
            const bool relazione = premuto(30);
            for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1})
                c->SetVisible(false);
            if (!relazione) {
                SSTab1.SetVisible(true);
                DisattivaZoom();
                AttivaMenuFile();
            }
        } else if (parola == "Apri Relazione") {
            for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1, &SSTab1})
                c->SetVisible(false);
        } else if (parola == "Chiudi Relazione") {
            RTBox.SetVisible(false);
            if (!premuto(31)) {
                SSTab1.SetVisible(true);
                DisattivaZoom();
                AttivaMenuFile();
            }
        } else if (parola == "Zoom Piu" || parola == "Zoom Meno") {
            zoom::PiuMeno(Picture1, z, parola == "Zoom Piu");
        } else if (parola == "Zoom Finestra") {
            zoom::IniziaFinestra(Picture1, z);
            puntatore = -1;  // the cross-hair stays for the drag
        } else if (parola == "Zoom Estensione") {
            zoom::Estensione(Picture1, z, *this);
        } else if (parola == "Zoom Precedente") {
            zoom::Precedente(Picture1, z);
        } else if (parola == "Pan") {
            zoom::IniziaPan(Picture1, z);
            puntatore = -1;  // the four-way arrow stays for the drag
        } else if (parola == "Hscroll Cambiato" || parola == "Vscroll Cambiato") {
            const bool h = parola[0] == 'H';
            zoom::Scorri(Picture1, z, h, h ? HScroll1.Value() : VScroll1.Value());
        } else if (parola == "Nascondi Controlli") {
            NascondiControlliPrincipale();
            for (platform::Control* c : std::initializer_list<platform::Control*>{
                     &Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicTop, &PicLef})
                c->SetVisible(false);
            for (platform::PictureBox* p : PicArm) p->SetVisible(false);
            for (platform::VScrollBar* v : {&VScroll5, &VScroll6, &VScroll7, &VScroll8}) v->SetVisible(false);
            for (platform::PictureBox* p : PicDiagrammi) p->SetVisible(false);
            Cls();
        } else if (parola == "Mostra Armatura") {
            // The reinforcement views of a run; without one there is nothing to show.
            if (const RisultatiForo* r = Risultati(); !r || !r->Riuscito) return;
            for (platform::PictureBox* p : PicArm) p->SetVisible(true);
            for (platform::VScrollBar* v : {&VScroll5, &VScroll6, &VScroll7, &VScroll8}) v->SetVisible(true);
            suggerimento(29, "Chiudi Armatura");
            ScriviPannello(5, Mouse.StatoSnap);
            ScriviPannello(6, Mouse.StatoOrtho);
            PicArm6.set_auto_redraw(true);
        } else if (parola == "Chiudi Armatura") {
            PicArm6.set_auto_redraw(false);
        } else if (parola == "Mostra Diagrammi") {
            // A view asked for before any run draws nothing and says nothing.
            if (const RisultatiForo* r = Risultati(); !r || !r->Riuscito) return;
            SettaggioVistaDiagrammi();
            for (platform::PictureBox* p : PicDiagrammi) p->SetVisible(true);
            suggerimento(28, "Chiudi Diagrammi");
        } else if (parola == "Mostra Relazione") {
            PicTop.SetVisible(true);
            PicLef.SetVisible(true);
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
        }
        // "Chiudi Diagrammi" and any other word: nothing. The "Staf_…" and "Long_…" words edit
        // a run's reinforcement, which this window does not lay out yet.
    });
    if (puntatore >= 0) platform::Screen::SetMousePointer(puntatore);
    SetTag("");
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
