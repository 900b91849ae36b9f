#pragma once
// Connects AssetPackages to the page that downloads the game's files. In the browser: reads
// from the page which packages have not arrived yet, lets the game ask the page for an
// on-demand one, and takes the page's reports of download progress and arrivals. Natively
// every file is there and this does nothing.
namespace glimmora {

void ConnectPagePackages();

}  // namespace glimmora
