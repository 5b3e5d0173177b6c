#pragma once

struct GlassfoldWindowParts;

// The picture file commands: delete a picture or the whole list, rename, the clipboard.
class PictureFileCommands
{
public:
    explicit PictureFileCommands(GlassfoldWindowParts &parts);

    void mnuBildLoeschen_Click();
    void mnuBilderlisteLoeschen_Click();
    void mnuBilDUmbenennen_Click();
    void mnuBildKopieren_Click();
    void mnuBildNameCopy_Click();
    void mnuClipboardClear_Click();

private:
    GlassfoldWindowParts &m_parts;
};
