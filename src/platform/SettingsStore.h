#pragma once
#include <QString>
#include <QStringList>
#include <memory>

// Per-user settings of one program title, section "Options", every value a string.
// Stands in for the registry's GetSetting/SaveSetting.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    virtual QString title() const = 0;
    virtual QString value(const QString &key, const QString &defaultValue = QString()) const = 0;
    virtual bool contains(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QString &value) = 0;
    virtual void remove(const QString &key) = 0;
    virtual QStringList keys() const = 0;
    // Writes pending changes; false when the file could not be written.
    virtual bool sync() = 0;
    // Why the stored settings could not be read (German, for the program to show once);
    // empty when they were. Such settings are used as defaults and never written back.
    virtual QString loadProblem() const { return QString(); }

    // The store of a program title ("Raderuzado", "Lensdeck", ...).
    static std::unique_ptr<SettingsStore> open(const QString &title);
    // $XDG_CONFIG_HOME/raderuzado-suite (default ~/.config/raderuzado-suite).
    static QString folder();
    static QString filePath(const QString &title);
};

// INI file under folder(), group [Options]. Files are created with mode 0600: one of
// them holds the scrambled FTP password. A file that cannot be read (no regular file, no
// access, not INI) is left alone: the program runs on defaults held in memory. A file
// without its owner's write bit is read but never written: changes last for this run and
// sync() says they were not saved.
class IniSettingsStore : public SettingsStore
{
public:
    explicit IniSettingsStore(const QString &title, const QString &path = QString());
    ~IniSettingsStore() override;

    QString title() const override;
    QString value(const QString &key, const QString &defaultValue) const override;
    bool contains(const QString &key) const override;
    void setValue(const QString &key, const QString &value) override;
    void remove(const QString &key) override;
    QStringList keys() const override;
    bool sync() override;
    QString loadProblem() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
