#include "FolderPanel.h"

#include <QFileDialog>

namespace FolderPanel {

void ask(const Options& options, QObject* context, std::function<void(bool chosen)> answered) {
    choose(options, context, [answered = std::move(answered)](std::optional<QString> folder) {
        answered(folder.has_value());
    });
}

void choose(const Options& options, QObject* context,
            std::function<void(std::optional<QString> folder)> answered) {
    auto* dialog = new QFileDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::NonModal);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    // Qt's own dialog, so that creating folders can be turned off.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::ReadOnly); // no new folders, no renaming
    dialog->setWindowTitle(options.message);
    dialog->setLabelText(QFileDialog::Accept, options.prompt);
    dialog->setDirectory(options.startFolder);

    QObject::connect(context, &QObject::destroyed, dialog, &QObject::deleteLater);
    QObject::connect(dialog, &QFileDialog::finished, context,
                     [dialog, answered = std::move(answered)](int result) {
                         const QStringList chosen = dialog->selectedFiles();
                         if (result != QDialog::Accepted || chosen.isEmpty())
                             answered(std::nullopt);
                         else
                             answered(chosen.first());
                     });
    dialog->show();
}

} // namespace FolderPanel
