// vorna-zpl-render: draws ZPL label jobs as the printer would print them.
//   vorna-zpl-render [--dpmm N] [--pdf] in.zpl out.png
//   vorna-zpl-render --layout ID --param NAME=VALUE ... --db NAME [--dpmm N] [--pdf] out.png
// See ZplRenderCommand.h for the exit codes.
#include "tools/zpl-render/ZplRenderCommand.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Fonts need a GUI application; no display is needed to draw into images.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorna-zpl-render"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    return vorna::tools::runZplRender(arguments, stdout, stderr);
}
