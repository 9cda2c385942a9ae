object AppBuilder: TAppBuilder
  Left = 0
  Top = 0
  BorderStyle = bsSingle
  Width = 1006
  Height = 123
  Caption = 'IDE5 - Project1'
  Color = clBtnFace
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  ShowHint = True
  OnCloseQuery = FormCloseQuery
  object ToolbarsPanel: TPanel
    Left = 0
    Top = 0
    Width = 236
    Height = 60
    Align = alLeft
    BevelOuter = bvNone
    PopupMenu = ToolbarPopup
    object StandardToolBar: TToolBar
      Left = 0
      Top = 0
      Width = 236
      Height = 26
      Caption = 'Standard'
      Flat = True
      Images = ImageList1
      object StandardNewButton: TToolButton
        Action = FileNewAction
      end
      object StandardOpenButton: TToolButton
        Action = FileOpenAction
      end
      object StandardSaveButton: TToolButton
        Action = FileSaveAction
      end
      object StandardSaveAllButton: TToolButton
        Action = FileSaveAllAction
      end
      object TToolButton
        Width = 8
        Style = tbsSeparator
      end
      object StandardAddButton: TToolButton
        Action = ProjectAddAction
      end
      object StandardRemoveButton: TToolButton
        Action = ProjectRemoveAction
      end
      object TToolButton
        Width = 8
        Style = tbsSeparator
      end
      object StandardHelpButton: TToolButton
        Action = HelpContentsAction
      end
    end
    object ViewToolBar: TToolBar
      Left = 0
      Top = 26
      Width = 128
      Height = 34
      Align = alLeft
      Caption = 'View'
      Flat = True
      Images = ImageList1
      object ViewUnitButton: TToolButton
        Action = ViewUnitsAction
      end
      object ViewFormButton: TToolButton
        Action = ViewFormsAction
      end
      object ViewToggleButton: TToolButton
        Action = ViewToggleAction
      end
      object ViewNewFormButton: TToolButton
        Action = ProjectNewFormAction
      end
      object ViewInspectorButton: TToolButton
        Action = ViewObjectInspectorAction
      end
    end
    object DebugToolBar: TToolBar
      Left = 128
      Top = 26
      Width = 108
      Height = 34
      Align = alClient
      Caption = 'Debug'
      Flat = True
      Images = ImageList1
      object DebugRunButton: TToolButton
        Action = RunRunAction
      end
      object DebugPauseButton: TToolButton
        Action = RunPauseAction
      end
      object DebugTraceIntoButton: TToolButton
        Action = RunTraceIntoAction
      end
      object DebugStepOverButton: TToolButton
        Action = RunStepOverAction
      end
    end
  end
  object PalettePanel: TPanel
    Left = 236
    Top = 0
    Width = 764
    Height = 60
    Align = alClient
    BevelOuter = bvNone
    object PaletteTabs: TTabControl
      Left = 0
      Top = 0
      Width = 764
      Height = 20
      Align = alTop
      Tabs.Strings = (
        'Standard'
        'Additional'
        'Win32'
        'System'
        'Data Access'
        'Dialogs'
        'ActiveX')
      TabIndex = 0
      TabStop = False
      OnChange = PaletteTabChange
    end
    object PaletteToolBar: TToolBar
      Left = 0
      Top = 20
      Width = 764
      Height = 40
      ButtonHeight = 28
      ButtonWidth = 28
      Caption = 'Component Palette'
      Flat = True
      Images = PaletteImages
      object PalettePointerButton: TToolButton
        Hint = 'Pointer'
        ImageIndex = 0
        Down = True
        Style = tbsCheck
        Tag = -1
        OnClick = PaletteButtonClick
      end
      object TToolButton
        Width = 8
        Style = tbsSeparator
        Tag = -1
      end
      object PaletteMainMenuButton: TToolButton
        Hint = 'MainMenu'
        ImageIndex = 1
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PalettePopupMenuButton: TToolButton
        Hint = 'PopupMenu'
        ImageIndex = 2
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PaletteLabelButton: TToolButton
        Hint = 'Label'
        ImageIndex = 3
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PaletteEditButton: TToolButton
        Hint = 'Edit'
        ImageIndex = 4
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PaletteMemoButton: TToolButton
        Hint = 'Memo'
        ImageIndex = 5
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PaletteButtonButton: TToolButton
        Hint = 'Button'
        ImageIndex = 6
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PaletteCheckBoxButton: TToolButton
        Hint = 'CheckBox'
        ImageIndex = 7
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PaletteRadioButtonButton: TToolButton
        Hint = 'RadioButton'
        ImageIndex = 8
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PaletteListBoxButton: TToolButton
        Hint = 'ListBox'
        ImageIndex = 9
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PaletteComboBoxButton: TToolButton
        Hint = 'ComboBox'
        ImageIndex = 10
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PalettePanelButton: TToolButton
        Hint = 'Panel'
        ImageIndex = 11
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
      object PaletteImageButton: TToolButton
        Hint = 'Image'
        ImageIndex = 12
        Style = tbsCheck
        Tag = 1
        Visible = False
        OnClick = PaletteButtonClick
      end
      object PaletteTreeViewButton: TToolButton
        Hint = 'TreeView'
        ImageIndex = 13
        Style = tbsCheck
        Tag = 2
        Visible = False
        OnClick = PaletteButtonClick
      end
      object PaletteListViewButton: TToolButton
        Hint = 'ListView'
        ImageIndex = 14
        Style = tbsCheck
        Tag = 2
        Visible = False
        OnClick = PaletteButtonClick
      end
      object PaletteActionListButton: TToolButton
        Hint = 'ActionList'
        ImageIndex = 15
        Style = tbsCheck
        OnClick = PaletteButtonClick
      end
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 60
    Width = 1000
    Height = 19
    SimplePanel = True
  end
  object MainMenu1: TMainMenu
    Images = ImageList1
    Left = 8
    Top = 8
    object FileMenu: TMenuItem
      Caption = '&File'
      object FileNewItem: TMenuItem
        Action = FileNewAction
      end
      object FileNewApplicationItem: TMenuItem
        Caption = 'New Applica&tion'
        Hint = 'Creates a new application'
      end
      object FileNewFormItem: TMenuItem
        Action = ProjectNewFormAction
      end
      object FileNewFrameItem: TMenuItem
        Caption = 'New Fra&me'
        Hint = 'Adds a new frame to the project'
      end
      object FileOpenItem: TMenuItem
        Action = FileOpenAction
      end
      object FileOpenProjectItem: TMenuItem
        Caption = 'Open Pro&ject...'
        Hint = 'Opens a project'
        ShortCut = 16506
      end
      object FileReopenItem: TMenuItem
        Caption = '&Reopen'
        object FileReopen1Item: TMenuItem
          Caption = '&0 Project1.dpr'
        end
        object FileReopen2Item: TMenuItem
          Caption = '&1 Unit1.pas'
        end
      end
      object FileLine1: TMenuItem
        Caption = '-'
      end
      object FileSaveItem: TMenuItem
        Action = FileSaveAction
      end
      object FileSaveAsItem: TMenuItem
        Caption = 'Save &As...'
        Hint = 'Saves the current file under another name'
      end
      object FileSaveProjectAsItem: TMenuItem
        Caption = 'Sav&e Project As...'
        Hint = 'Saves the project under another name'
      end
      object FileSaveAllItem: TMenuItem
        Action = FileSaveAllAction
      end
      object FileCloseItem: TMenuItem
        Caption = '&Close'
        Hint = 'Closes the current file'
      end
      object FileCloseAllItem: TMenuItem
        Caption = 'C&lose All'
        Hint = 'Closes every open file'
      end
      object FileLine2: TMenuItem
        Caption = '-'
      end
      object FileUseUnitItem: TMenuItem
        Caption = '&Use Unit...'
        Hint = 'Adds a unit to the uses clause'
        ShortCut = 32890
      end
      object FileLine3: TMenuItem
        Caption = '-'
      end
      object FilePrintItem: TMenuItem
        Caption = '&Print...'
        Hint = 'Prints the current file'
      end
      object FileLine4: TMenuItem
        Caption = '-'
      end
      object FileExitItem: TMenuItem
        Action = FileExitAction
      end
    end
    object EditMenu: TMenuItem
      Caption = '&Edit'
      object EditUndoItem: TMenuItem
        Action = EditUndoAction
      end
      object EditRedoItem: TMenuItem
        Caption = '&Redo'
        Hint = 'Does the undone change again'
        ShortCut = 24666
      end
      object EditLine1: TMenuItem
        Caption = '-'
      end
      object EditCutItem: TMenuItem
        Action = EditCutAction
      end
      object EditCopyItem: TMenuItem
        Action = EditCopyAction
      end
      object EditPasteItem: TMenuItem
        Action = EditPasteAction
      end
      object EditDeleteItem: TMenuItem
        Action = EditDeleteAction
      end
      object EditSelectAllItem: TMenuItem
        Action = EditSelectAllAction
      end
      object EditLine2: TMenuItem
        Caption = '-'
      end
      object EditAlignToGridItem: TMenuItem
        Caption = 'Align to &Grid'
        Hint = 'Moves the selected components onto the grid'
      end
      object EditBringToFrontItem: TMenuItem
        Caption = 'Bring to &Front'
        Hint = 'Puts the selected components in front'
      end
      object EditSendToBackItem: TMenuItem
        Caption = 'Send to &Back'
        Hint = 'Puts the selected components behind'
      end
      object EditAlignItem: TMenuItem
        Caption = '&Align...'
        Hint = 'Aligns the selected components'
      end
      object EditSizeItem: TMenuItem
        Caption = 'Si&ze...'
        Hint = 'Sizes the selected components'
      end
      object EditTabOrderItem: TMenuItem
        Caption = 'Tab O&rder...'
        Hint = 'Sets the tab order of the form''s controls'
      end
      object EditCreationOrderItem: TMenuItem
        Caption = 'Creati&on Order...'
        Hint = 'Sets the order in which non-visual components are created'
      end
      object EditLine3: TMenuItem
        Caption = '-'
      end
      object EditLockControlsItem: TMenuItem
        Caption = 'Loc&k Controls'
        Hint = 'Keeps the form''s controls from being moved'
        OnClick = CheckItemClick
      end
    end
    object SearchMenu: TMenuItem
      Caption = '&Search'
      object SearchFindItem: TMenuItem
        Action = SearchFindAction
      end
      object SearchFindInFilesItem: TMenuItem
        Caption = 'Fi&nd in Files...'
        Hint = 'Searches for text in files'
      end
      object SearchReplaceItem: TMenuItem
        Caption = '&Replace...'
        Hint = 'Replaces text'
        ShortCut = 16466
      end
      object SearchAgainItem: TMenuItem
        Caption = '&Search Again'
        Hint = 'Repeats the last search'
        ShortCut = 114
      end
      object SearchIncrementalItem: TMenuItem
        Caption = '&Incremental Search'
        Hint = 'Searches while you type'
        ShortCut = 16453
      end
      object SearchLine1: TMenuItem
        Caption = '-'
      end
      object SearchGotoLineItem: TMenuItem
        Caption = '&Go to Line Number...'
        Hint = 'Moves to a line of the file'
        ShortCut = 32839
      end
      object SearchLine2: TMenuItem
        Caption = '-'
      end
      object SearchFindErrorItem: TMenuItem
        Caption = 'Find &Error...'
        Hint = 'Finds the source line of a run-time error'
      end
      object SearchBrowseSymbolItem: TMenuItem
        Caption = '&Browse Symbol...'
        Hint = 'Shows where a symbol is declared'
      end
    end
    object ViewMenu: TMenuItem
      Caption = '&View'
      object ViewProjectManagerItem: TMenuItem
        Action = ViewProjectManagerAction
      end
      object ViewObjectInspectorItem: TMenuItem
        Action = ViewObjectInspectorAction
      end
      object ViewAlignmentPaletteItem: TMenuItem
        Caption = 'A&lignment Palette'
        Hint = 'Shows the alignment palette'
      end
      object ViewBrowserItem: TMenuItem
        Caption = '&Browser'
        Hint = 'Shows the project browser'
        ShortCut = 24642
      end
      object ViewCodeExplorerItem: TMenuItem
        Caption = 'Code &Explorer'
        Hint = 'Shows the code explorer'
      end
      object ViewComponentListItem: TMenuItem
        Caption = '&Component List'
        Hint = 'Lists the components of the palette'
      end
      object ViewWindowListItem: TMenuItem
        Caption = '&Window List...'
        Hint = 'Lists the IDE''s windows'
        ShortCut = 32816
      end
      object ViewLine1: TMenuItem
        Caption = '-'
      end
      object ViewDebugWindowsItem: TMenuItem
        Caption = '&Debug Windows'
        object ViewBreakpointsItem: TMenuItem
          Caption = '&Breakpoints'
          ShortCut = 49218
        end
        object ViewCallStackItem: TMenuItem
          Caption = 'Call &Stack'
          ShortCut = 49235
        end
        object ViewWatchesItem: TMenuItem
          Caption = '&Watches'
          ShortCut = 49239
        end
        object ViewLocalVariablesItem: TMenuItem
          Caption = '&Local Variables'
          ShortCut = 49228
        end
        object ViewThreadsItem: TMenuItem
          Caption = '&Threads'
          ShortCut = 49236
        end
        object ViewCPUItem: TMenuItem
          Caption = '&CPU'
          ShortCut = 49219
        end
      end
      object ViewDesktopsItem: TMenuItem
        Caption = 'Des&ktops'
        object ViewDesktopDefaultItem: TMenuItem
          Caption = '&Default Layout'
          Checked = True
          GroupIndex = 1
          RadioItem = True
          OnClick = DesktopItemClick
        end
        object ViewDesktopDebugItem: TMenuItem
          Caption = 'D&ebug Layout'
          GroupIndex = 1
          RadioItem = True
          OnClick = DesktopItemClick
        end
        object ViewDesktopClassicItem: TMenuItem
          Caption = '&Classic Layout'
          GroupIndex = 1
          RadioItem = True
          OnClick = DesktopItemClick
        end
      end
      object ViewLine2: TMenuItem
        Caption = '-'
      end
      object ViewToggleItem: TMenuItem
        Action = ViewToggleAction
      end
      object ViewUnitsItem: TMenuItem
        Action = ViewUnitsAction
      end
      object ViewFormsItem: TMenuItem
        Action = ViewFormsAction
      end
      object ViewLine3: TMenuItem
        Caption = '-'
      end
      object ViewNewEditWindowItem: TMenuItem
        Caption = 'New Edi&t Window'
        Hint = 'Opens another code editor window'
      end
      object ViewLine4: TMenuItem
        Caption = '-'
      end
      object ViewToolbarsItem: TMenuItem
        Caption = 'Tool&bars'
        object ViewStandardBarItem: TMenuItem
          Caption = '&Standard'
          Checked = True
          OnClick = ToolbarItemClick
        end
        object ViewViewBarItem: TMenuItem
          Caption = '&View'
          Checked = True
          OnClick = ToolbarItemClick
        end
        object ViewDebugBarItem: TMenuItem
          Caption = '&Debug'
          Checked = True
          OnClick = ToolbarItemClick
        end
        object ViewPaletteBarItem: TMenuItem
          Caption = 'Component &Palette'
          Checked = True
          OnClick = ToolbarItemClick
        end
        object ViewBarsLine: TMenuItem
          Caption = '-'
        end
        object ViewCustomizeBarsItem: TMenuItem
          Caption = '&Customize...'
          Hint = 'Chooses the tool bars'' buttons'
        end
      end
    end
    object ProjectMenu: TMenuItem
      Caption = '&Project'
      object ProjectAddItem: TMenuItem
        Action = ProjectAddAction
      end
      object ProjectRemoveItem: TMenuItem
        Action = ProjectRemoveAction
      end
      object ProjectImportTypeLibraryItem: TMenuItem
        Caption = 'Import &Type Library...'
        Hint = 'Imports a type library'
      end
      object ProjectAddToRepositoryItem: TMenuItem
        Caption = 'Add to Reposi&tory...'
        Hint = 'Adds the project to the repository'
      end
      object ProjectViewSourceItem: TMenuItem
        Caption = '&View Source'
        Hint = 'Shows the project''s source'
      end
      object ProjectLine1: TMenuItem
        Caption = '-'
      end
      object ProjectCompileItem: TMenuItem
        Caption = '&Compile Project1'
        Hint = 'Compiles the changed units of the project'
        ShortCut = 16504
      end
      object ProjectBuildItem: TMenuItem
        Caption = '&Build Project1'
        Hint = 'Compiles every unit of the project'
      end
      object ProjectSyntaxCheckItem: TMenuItem
        Caption = 'S&yntax Check Project1'
        Hint = 'Checks the project''s syntax'
      end
      object ProjectInformationItem: TMenuItem
        Caption = '&Information for Project1'
        Hint = 'Shows the size of the compiled project'
      end
      object ProjectLine2: TMenuItem
        Caption = '-'
      end
      object ProjectOptionsItem: TMenuItem
        Caption = '&Options...'
        Hint = 'Sets the project''s options'
        ShortCut = 24698
      end
    end
    object RunMenu: TMenuItem
      Caption = '&Run'
      object RunRunItem: TMenuItem
        Action = RunRunAction
      end
      object RunAttachItem: TMenuItem
        Caption = 'Attac&h to Process...'
        Hint = 'Debugs a running process'
      end
      object RunParametersItem: TMenuItem
        Caption = '&Parameters...'
        Hint = 'Sets the program''s command line'
      end
      object RunLine1: TMenuItem
        Caption = '-'
      end
      object RunStepOverItem: TMenuItem
        Action = RunStepOverAction
      end
      object RunTraceIntoItem: TMenuItem
        Action = RunTraceIntoAction
      end
      object RunToCursorItem: TMenuItem
        Caption = 'Run to &Cursor'
        Hint = 'Runs the program to the line of the cursor'
        ShortCut = 115
      end
      object RunShowExecutionPointItem: TMenuItem
        Caption = 'Show E&xecution Point'
        Hint = 'Shows the line that runs next'
      end
      object RunPauseItem: TMenuItem
        Action = RunPauseAction
      end
      object RunResetItem: TMenuItem
        Action = RunResetAction
      end
      object RunLine2: TMenuItem
        Caption = '-'
      end
      object RunInspectItem: TMenuItem
        Caption = '&Inspect...'
        Hint = 'Inspects a value'
      end
      object RunEvaluateItem: TMenuItem
        Caption = 'Evaluate/&Modify...'
        Hint = 'Evaluates an expression'
        ShortCut = 16502
      end
      object RunAddWatchItem: TMenuItem
        Caption = 'Add &Watch...'
        Hint = 'Watches an expression'
        ShortCut = 16500
      end
      object RunAddBreakpointItem: TMenuItem
        Caption = 'Add &Breakpoint'
        object RunSourceBreakpointItem: TMenuItem
          Caption = '&Source Breakpoint...'
        end
        object RunAddressBreakpointItem: TMenuItem
          Caption = '&Address Breakpoint...'
        end
        object RunDataBreakpointItem: TMenuItem
          Caption = '&Data Breakpoint...'
        end
      end
    end
    object ComponentMenu: TMenuItem
      Caption = '&Component'
      object ComponentNewItem: TMenuItem
        Caption = '&New Component...'
        Hint = 'Creates a new component class'
      end
      object ComponentInstallItem: TMenuItem
        Caption = '&Install Component...'
        Hint = 'Adds a component unit to a package'
      end
      object ComponentImportActiveXItem: TMenuItem
        Caption = 'Import ActiveX &Control...'
        Hint = 'Wraps an ActiveX control as a component'
      end
      object ComponentCreateTemplateItem: TMenuItem
        Caption = '&Create Component Template...'
        Hint = 'Saves the selected components as a template'
      end
      object ComponentLine1: TMenuItem
        Caption = '-'
      end
      object ComponentInstallPackagesItem: TMenuItem
        Action = ComponentInstallPackagesAction
      end
      object ComponentConfigurePaletteItem: TMenuItem
        Caption = 'Configure &Palette...'
        Hint = 'Arranges the component palette'
      end
    end
    object ToolsMenu: TMenuItem
      Caption = '&Tools'
      object ToolsEnvironmentOptionsItem: TMenuItem
        Caption = '&Environment Options...'
        Hint = 'Sets the IDE''s options'
      end
      object ToolsEditorOptionsItem: TMenuItem
        Caption = 'Edi&tor Options...'
        Hint = 'Sets the code editor''s options'
      end
      object ToolsDebuggerOptionsItem: TMenuItem
        Caption = '&Debugger Options...'
        Hint = 'Sets the debugger''s options'
      end
      object ToolsRepositoryItem: TMenuItem
        Caption = '&Repository...'
        Hint = 'Edits the object repository'
      end
      object ToolsLine1: TMenuItem
        Caption = '-'
      end
      object ToolsConfigureToolsItem: TMenuItem
        Caption = '&Configure Tools...'
        Hint = 'Adds programs to the Tools menu'
      end
      object ToolsLine2: TMenuItem
        Caption = '-'
      end
      object ToolsImageEditorItem: TMenuItem
        Caption = '&Image Editor'
        Hint = 'Edits pictures and icons'
      end
    end
    object HelpMenu: TMenuItem
      Caption = '&Help'
      object HelpContentsItem: TMenuItem
        Action = HelpContentsAction
      end
      object HelpIndexItem: TMenuItem
        Caption = '&Index'
        Hint = 'Shows the index of the help'
      end
      object HelpToolsItem: TMenuItem
        Caption = 'IDE5 &Tools'
        Hint = 'Help on the IDE''s tools'
      end
      object HelpLine1: TMenuItem
        Caption = '-'
      end
      object HelpHomePageItem: TMenuItem
        Caption = 'IDE5 &Home Page'
        Hint = 'Opens the home page of the IDE'
        OnClick = HelpHomePageItemClick
      end
      object HelpWizardsLine: TMenuItem
        Caption = '-'
      end
      object HelpLine2: TMenuItem
        Caption = '-'
      end
      object HelpAboutItem: TMenuItem
        Caption = '&About...'
        Hint = 'Shows the version of the IDE'
        OnClick = HelpAboutItemClick
      end
    end
  end
  object ToolbarPopup: TPopupMenu
    Left = 72
    Top = 8
    object PopupStandardBarItem: TMenuItem
      Caption = '&Standard'
      Checked = True
      OnClick = ToolbarItemClick
    end
    object PopupViewBarItem: TMenuItem
      Caption = '&View'
      Checked = True
      OnClick = ToolbarItemClick
    end
    object PopupDebugBarItem: TMenuItem
      Caption = '&Debug'
      Checked = True
      OnClick = ToolbarItemClick
    end
    object PopupPaletteBarItem: TMenuItem
      Caption = 'Component &Palette'
      Checked = True
      OnClick = ToolbarItemClick
    end
    object PopupBarsLine: TMenuItem
      Caption = '-'
    end
    object PopupCustomizeBarsItem: TMenuItem
      Caption = '&Customize...'
    end
  end
  object ActionList1: TActionList
    Images = ImageList1
    Left = 40
    Top = 8
    object FileNewAction: TAction
      Category = 'File'
      Caption = '&New...'
      Hint = 'New|Creates a new item from the repository'
      ImageIndex = 0
    end
    object FileOpenAction: TAction
      Category = 'File'
      Caption = '&Open...'
      Hint = 'Open|Opens a project, unit or form'
      ImageIndex = 1
      ShortCut = 16463
    end
    object FileSaveAction: TAction
      Category = 'File'
      Caption = '&Save'
      Hint = 'Save|Saves the current file'
      ImageIndex = 2
      ShortCut = 16467
      OnExecute = FileSaveActionExecute
    end
    object FileSaveAllAction: TAction
      Category = 'File'
      Caption = 'Save A&ll'
      Hint = 'Save All|Saves all open files'
      ImageIndex = 3
      ShortCut = 24659
      OnExecute = FileSaveActionExecute
    end
    object FileExitAction: TAction
      Category = 'File'
      Caption = 'E&xit'
      Hint = 'Exit|Closes the IDE'
      OnExecute = FileExitActionExecute
    end
    object EditUndoAction: TAction
      Category = 'Edit'
      Caption = '&Undo'
      Hint = 'Undo|Undoes the last change'
      ImageIndex = 7
      ShortCut = 16474
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
    object EditCutAction: TAction
      Category = 'Edit'
      Caption = 'Cu&t'
      Hint = 'Cut|Moves the selection to the clipboard'
      ImageIndex = 4
      ShortCut = 16472
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
    object EditCopyAction: TAction
      Category = 'Edit'
      Caption = '&Copy'
      Hint = 'Copy|Copies the selection to the clipboard'
      ImageIndex = 5
      ShortCut = 16451
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
    object EditPasteAction: TAction
      Category = 'Edit'
      Caption = '&Paste'
      Hint = 'Paste|Inserts the clipboard''s contents'
      ImageIndex = 6
      ShortCut = 16470
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
    object EditDeleteAction: TAction
      Category = 'Edit'
      Caption = '&Delete'
      Hint = 'Delete|Deletes the selection'
      ShortCut = 16430
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
    object EditSelectAllAction: TAction
      Category = 'Edit'
      Caption = 'Se&lect All'
      Hint = 'Select All|Selects the whole text'
      ShortCut = 16449
      OnExecute = EditActionExecute
      OnUpdate = EditActionUpdate
    end
    object SearchFindAction: TAction
      Category = 'Search'
      Caption = '&Find...'
      Hint = 'Find|Searches for text'
      ImageIndex = 8
      ShortCut = 16454
    end
    object ViewObjectInspectorAction: TAction
      Category = 'View'
      Caption = 'Object &Inspector'
      Hint = 'Object Inspector|Shows the Object Inspector'
      ImageIndex = 20
      ShortCut = 122
      OnExecute = ViewObjectInspectorActionExecute
    end
    object ViewProjectManagerAction: TAction
      Category = 'View'
      Caption = 'Project &Manager'
      Hint = 'Project Manager|Shows the Project Manager'
      ImageIndex = 21
      ShortCut = 49274
      OnExecute = ViewProjectManagerActionExecute
    end
    object ViewUnitsAction: TAction
      Category = 'View'
      Caption = '&Units...'
      Hint = 'View Unit|Shows a unit of the project'
      ImageIndex = 13
      ShortCut = 16507
      OnExecute = ViewToggleActionExecute
    end
    object ViewFormsAction: TAction
      Category = 'View'
      Caption = '&Forms...'
      Hint = 'View Form|Shows a form of the project'
      ImageIndex = 14
      ShortCut = 8315
      OnExecute = ViewToggleActionExecute
    end
    object ViewToggleAction: TAction
      Category = 'View'
      Caption = 'Toggle Form/&Unit'
      Hint = 'Toggle Form/Unit|Switches between the form and its unit'
      ImageIndex = 15
      ShortCut = 123
      OnExecute = ViewToggleActionExecute
    end
    object ProjectAddAction: TAction
      Category = 'Project'
      Caption = '&Add to Project...'
      Hint = 'Add file to project|Adds a file to the project'
      ImageIndex = 16
      ShortCut = 8314
    end
    object ProjectRemoveAction: TAction
      Category = 'Project'
      Caption = '&Remove from Project...'
      Hint = 'Remove file from project|Removes a file from the project'
      ImageIndex = 17
    end
    object ProjectNewFormAction: TAction
      Category = 'Project'
      Caption = 'New &Form'
      Hint = 'New Form|Adds a new form to the project'
      ImageIndex = 19
    end
    object RunRunAction: TAction
      Category = 'Run'
      Caption = '&Run'
      Hint = 'Run|Compiles and runs the project'
      ImageIndex = 9
      ShortCut = 120
      OnExecute = RunRunActionExecute
    end
    object RunPauseAction: TAction
      Category = 'Run'
      Caption = 'Program &Pause'
      Enabled = False
      Hint = 'Pause|Pauses the running program'
      ImageIndex = 10
    end
    object RunTraceIntoAction: TAction
      Category = 'Run'
      Caption = '&Trace Into'
      Hint = 'Trace Into|Runs the next line, entering calls'
      ImageIndex = 11
      ShortCut = 118
      OnExecute = RunRunActionExecute
    end
    object RunStepOverAction: TAction
      Category = 'Run'
      Caption = '&Step Over'
      Hint = 'Step Over|Runs the next line, stepping over calls'
      ImageIndex = 12
      ShortCut = 119
      OnExecute = RunRunActionExecute
    end
    object RunResetAction: TAction
      Category = 'Run'
      Caption = 'Program R&eset'
      Enabled = False
      Hint = 'Program Reset|Ends the running program'
      ShortCut = 16497
    end
    object ComponentInstallPackagesAction: TAction
      Category = 'Component'
      Caption = 'Install &Packages...'
      Hint = 'Install Packages|Loads and unloads design packages'
      OnExecute = ComponentInstallPackagesActionExecute
    end
    object HelpContentsAction: TAction
      Category = 'Help'
      Caption = '&Contents'
      Hint = 'Help Contents|Shows the table of contents of the help'
      ImageIndex = 18
      ShortCut = 112
      OnExecute = HelpContentsActionExecute
    end
  end
  object WizardMenu1: TWizardMenu
    Anchor = HelpWizardsLine
    Left = 168
    Top = 8
  end
  object ImageList1: TImageList
    Left = 104
    Top = 8
    ResourceName = ':/ide5/ToolImages.png'
  end
  object PaletteImages: TImageList
    Left = 136
    Top = 8
    ResourceName = ':/ide5/PaletteImages.png'
  end
end
